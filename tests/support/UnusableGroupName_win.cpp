// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the store is the registry, whose own functions take no such name: there is nothing to write.
#include "UnusableGroupName.h"

namespace runbolt::test {

bool WriteUnusableGroupName(const TempStore&, const std::string&) {
    return false;
}

} // namespace runbolt::test
