// SPDX-License-Identifier: GPL-3.0-or-later
// The groups every benchmark fills its stores with, so that the figures of one benchmark compare with another's.
#pragma once

#include "store/KeyStore.h"

#include <string>

namespace runbolt::bench {

// The name of group number g of count: mixed case and out of order, so listing and sorting have their usual work.
std::string GroupName(int g, int count);
// The path of entry e of group g, the length of a typical program's path.
std::string EntryPath(int g, int e);
// Writes count groups of entries entries each (values "1" ... and "Nos") under the groups' root key, in one
// transaction so that making a large store takes seconds, not minutes.
void FillGroups(KeyStore& hive, int count, int entries);

} // namespace runbolt::bench
