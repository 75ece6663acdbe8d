// SPDX-License-Identifier: GPL-3.0-or-later
// A whole group written into a store as the Create Group window writes one: its entries in order, then the count.
#pragma once

#include "store/GroupStore.h"
#include "store/KeyStore.h"

#include <string>
#include <vector>

namespace runbolt::test {

inline void WriteGroup(KeyStore& hive, const std::string& name, const std::vector<std::string>& entries) {
    GroupStore groups(hive);
    for (std::size_t i = 0; i < entries.size(); ++i)
        groups.WriteEntry(name, std::to_string(i + 1), entries[i]);
    groups.WriteEntry(name, "Nos", std::to_string(entries.size()));
}

} // namespace runbolt::test
