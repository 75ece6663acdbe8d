// SPDX-License-Identifier: GPL-3.0-or-later
// The groups every benchmark fills its stores with.
#include "BenchData.h"

#include "store/GroupStore.h"

namespace runbolt::bench {

std::string GroupName(int g, int count) {
    // 7919 is prime, so no number repeats unless count is a multiple of it; count must not be
    // zero. With count 10, g = 1 gives "group 9" and g = 2 gives "Group 8".
    return (g % 2 ? "group " : "Group ") + std::to_string((g * 7919L) % count);
}

std::string EntryPath(int g, int e) {
    return "c:\\program files\\suite " + std::to_string(g) + "\\tool" + std::to_string(e) + ".exe";
}

void FillGroups(KeyStore& hive, int count, int entries) {
    hive.RunAtomically([&] {
        auto root = hive.createKey(GroupStore::kRootPath);
        for (int g = 0; g < count; ++g) {
            auto key = root->createKey(GroupName(g, count));
            for (int e = 1; e <= entries; ++e)
                key->writeValue(std::to_string(e), Value::string(EntryPath(g, e)));
            // Entries are numbered from 1, so this count is also the last entry's value name.
            key->writeValue("Nos", Value::string(std::to_string(entries)));
        }
    });
}

} // namespace runbolt::bench
