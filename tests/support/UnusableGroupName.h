// SPDX-License-Identifier: GPL-3.0-or-later
// A group under a name Runbolt never writes and the store cannot use (one holding a NUL, or longer than 255
// characters), as another program editing the store directly leaves it (UnusableGroupName_posix.cpp, _win.cpp).
#pragma once

#include "TempStore.h"

#include <string>

namespace runbolt::test {

// Adds an empty group named name to store behind the store's back; true when it did, false where the store's own
// functions take no such name.
bool WriteUnusableGroupName(const TempStore& store, const std::string& name);

} // namespace runbolt::test
