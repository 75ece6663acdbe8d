// SPDX-License-Identifier: GPL-3.0-or-later
// The order of group names: the user's collation without regard to case, the same in every list of groups.
#include "text/GroupOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace runbolt {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> names) {
    SortGroupNames(names);
    return names;
}

// Holds for every locale whose alphabet is the Latin one, as the test's environment sets (and on Windows, the
// user's locale under Wine).
TEST(GroupOrder, SortsByTheLocaleIgnoringCase) {
    const struct {
        const char* what;
        std::vector<std::string> names, sorted;
    } rows[] = {
        {"case does not count",
         {"beta", "Zed", "Alpha", "gamma", "alpha2"},
         {"Alpha", "alpha2", "beta", "gamma", "Zed"}},
        {"an accented letter sorts with its letter",
         {"Zed", "\u00c9mile", "eagle", "Ezra", "\u00e9t\u00e9"},
         {"eagle", "\u00c9mile", "\u00e9t\u00e9", "Ezra", "Zed"}},
        {"letters of other scripts", {"\u03c9mega", "\u03b1lpha", "b"}, {"b", "\u03b1lpha", "\u03c9mega"}},
        {"digits and punctuation before letters", {"b", "2 b", "_a", "10"}, {"_a", "10", "2 b", "b"}},
        // Names the collation holds equal keep one order, by their bytes: NFC "é" (C3 A9) after "e" + U+0301.
        {"two spellings of one accent", {"\u00e9", "e\u0301"}, {"e\u0301", "\u00e9"}},
        {"nothing to sort", {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Sorted(row.names), row.sorted);
    }
}

} // namespace
} // namespace runbolt
