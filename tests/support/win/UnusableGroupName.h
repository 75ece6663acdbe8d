// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the store is the registry, whose own functions take no such name: there is nothing to write.
#pragma once

#include "TempStore.h"

#include <string>

namespace runbolt::test {

inline bool WriteUnusableGroupName(const TempStore&, const std::string&) {
    return false;
}

} // namespace runbolt::test
