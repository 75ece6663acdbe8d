// SPDX-License-Identifier: GPL-3.0-or-later
// Changes made to the store as another running copy of Runbolt makes them. On Windows the store is the registry,
// which every process shares through the system: another copy is a registry handle of its own.
#pragma once

#include "TempStore.h"
#include "WriteGroup.h"

#include <string>
#include <vector>

namespace runbolt::test {

// Writes the group name with entries through a handle of its own on store's key; true when it did.
inline bool WriteGroupAsAnotherCopy(const TempStore& store, const std::string& name,
                                    const std::vector<std::string>& entries) {
    try {
        WriteGroup(*store.OpenAgain(), name, entries);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace runbolt::test
