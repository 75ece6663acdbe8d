// The command line's order of group names against the Groups window's own: QString's case folding and comparison.
#include "GroupOrder.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace runbolt {
namespace {

// The Groups window's sort, as GetKeys does it.
std::vector<std::string> SortedAsTheWindowSorts(const std::vector<std::string>& names) {
    std::vector<std::pair<QString, QString>> keyed;
    for (const auto& name : names) {
        const QString text = QString::fromStdString(name);
        keyed.emplace_back(text.toCaseFolded(), text);
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> sorted;
    for (const auto& entry : keyed)
        sorted.push_back(entry.second.toStdString());
    return sorted;
}

TEST(GroupOrder, SortsAsTheGroupsWindowSorts) {
    // Letters whose folding differs from lower-casing, letters beyond the first plane, decomposed accents, ties.
    const std::vector<std::string> names = {
        "beta",
        "Alpha",
        "gamma",
        "Zed",
        "zed",
        "ZED",
        "\u00e9t\u00e9",
        "\u00c9",
        "e\u0301",
        "\u00df",
        "SS",
        "ss",
        "Stra\u00dfe",
        "\u212a",
        "k",
        "K",
        "\u03a3",
        "\u03c2",
        "\u03c3",
        "\u0130",
        "i",
        "I",
        "\U0001F600 a",
        "\U00010400",
        "\U00010428",
        "\uff41",
        "1",
        "10",
        "2",
        " space",
        "_under",
        "~tilde",
        "\u00a3 pound",
        "Caf\u00e9",
        "cafe",
    };
    std::vector<std::string> sorted = names;
    SortGroupNames(sorted);
    EXPECT_EQ(sorted, SortedAsTheWindowSorts(names));
}

} // namespace
} // namespace runbolt
