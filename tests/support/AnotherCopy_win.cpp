// SPDX-License-Identifier: GPL-3.0-or-later
// Another copy on Windows: the store is the registry, which every process shares through the system, so another
// copy is a registry handle of its own.
#include "AnotherCopy.h"

#include "WriteGroup.h"

namespace runbolt::test {

bool WriteGroupAsAnotherCopy(const TempStore& store, const std::string& name, const std::vector<std::string>& entries) {
    try {
        WriteGroup(*store.OpenAgain(), name, entries);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace runbolt::test
