// SPDX-License-Identifier: GPL-3.0-or-later
// Changes made to the store as another running copy of Runbolt makes them (AnotherCopy_posix.cpp, _win.cpp).
#pragma once

#include "TempStore.h"

#include <string>
#include <vector>

namespace runbolt::test {

// Writes the group name with entries as another copy of Runbolt over store would, through a handle of its own; true
// when it did.
bool WriteGroupAsAnotherCopy(const TempStore& store, const std::string& name, const std::vector<std::string>& entries);

} // namespace runbolt::test
