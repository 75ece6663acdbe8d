// SPDX-License-Identifier: GPL-3.0-or-later
// The order of group names by ICU: the collation locale comes from the environment, as POSIX names it.
#include "text/GroupOrder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace runbolt {
namespace {

// Sets the collation locale for one test and puts back what was there.
class CollationLocale {
public:
    explicit CollationLocale(const char* locale) {
        if (const char* old = std::getenv("LC_ALL"))
            old_ = old;
        setenv("LC_ALL", locale, 1);
    }
    ~CollationLocale() {
        if (old_)
            setenv("LC_ALL", old_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> old_;
};

std::vector<std::string> Sorted(std::vector<std::string> names) {
    SortGroupNames(names);
    return names;
}

TEST(GroupOrderIcu, FollowsTheUsersLocale) {
    const std::vector<std::string> names = {"Zed", "\u00d6l", "Ost"};
    {
        const CollationLocale german("de_DE.UTF-8");
        EXPECT_EQ(Sorted(names), (std::vector<std::string>{"\u00d6l", "Ost", "Zed"}));
    }
    {
        // Swedish has "Ö" as a letter of its own after "Z".
        const CollationLocale swedish("sv_SE.UTF-8");
        EXPECT_EQ(Sorted(names), (std::vector<std::string>{"Ost", "Zed", "\u00d6l"}));
    }
    {
        const CollationLocale posix("C");
        EXPECT_EQ(Sorted(names), (std::vector<std::string>{"\u00d6l", "Ost", "Zed"}));
    }
}

// Names of ASCII letters, digits and spaces compare by their own weights where the locale's collation orders them
// as the root one does, and by ICU where it tailors them: each pair in the order the collator's sort keys give it.
TEST(GroupOrderIcu, PlainAsciiNamesCompareAsTheLocalesSortKeysOrderThemTailoredOrNot) {
    const std::vector<std::string> names = {"aa", "Ab", "az", "b",     "ch",      "Ci",       "cz",  "cs",     "dz",
                                            "gy", "h",  "HZ", "i",     "I",       "j",        "s",   "t",      "v",
                                            "w",  "y",  "z",  "Zed",   "9",       "10",       "a 1", "a1",     "a b",
                                            "ab", " x", "",   "Games", "games 2", "GAMES 10", "ab_", "a\u00e9"};
    // Root, and locales that tailor letters of ASCII: Danish "aa", Czech "ch", Lithuanian "y", Estonian "z",
    // Hungarian "cs", "dz", "gy", Turkish dotted and dotless i.
    for (const char* locale : {"C", "en_GB.UTF-8", "de_DE.UTF-8", "da_DK.UTF-8", "cs_CZ.UTF-8", "lt_LT.UTF-8",
                               "et_EE.UTF-8", "hu_HU.UTF-8", "tr_TR.UTF-8", "sv_SE.UTF-8"}) {
        SCOPED_TRACE(locale);
        const CollationLocale set(locale);
        const GroupCollator collator;
        for (const auto& a : names)
            for (const auto& b : names) {
                const int byKeys = collator.Key(a).compare(collator.Key(b));
                EXPECT_EQ(collator.Compare(a, b), (byKeys > 0) - (byKeys < 0))
                    << '"' << a << "\" against \"" << b << '"';
            }
    }
}

// Long lists take other paths than short ones (names out of place set aside and merged back; a sort by keys when
// there are too many of those): each must give the order the collator gives name by name.
TEST(GroupOrder, LongListsInAnyOrderComeOutAsTheCollatorOrdersThem) {
    const CollationLocale locale("en_GB.UTF-8");
    const GroupCollator collator;
    const auto collated = [&](std::vector<std::string> names) {
        std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
            const int order = collator.Compare(a, b);
            return order != 0 ? order < 0 : a < b;
        });
        return names;
    };
    std::vector<std::string> base;
    for (int i = 0; i < 2000; ++i)
        base.push_back((i % 2 ? "group " : "Group ") + std::to_string(i * 7919 % 2000));
    const std::vector<std::string> inOrder = collated(base);
    // As the store lists them, by upper-cased bytes: "_" and "É" after "Z", where the collation has them first.
    std::vector<std::string> someOutOfPlace = inOrder;
    for (int i = 0; i < 20; ++i)
        someOutOfPlace.push_back((i % 2 ? "_tools " : "Émile ") + std::to_string(i));
    std::vector<std::string> firstOutOfPlace = inOrder;
    std::swap(firstOutOfPlace[0], firstOutOfPlace[1]);
    std::vector<std::string> reversed(inOrder.rbegin(), inOrder.rend());
    const struct {
        const char* what;
        std::vector<std::string> names;
    } rows[] = {
        {"in order", inOrder},
        {"in order but for a few names at the end", someOutOfPlace},
        {"the first two the wrong way round", firstOutOfPlace},
        {"every name out of place", reversed},
        {"duplicates and names the collation holds equal", {"b", "a", "\u00e9", "e\u0301", "a", "B", "b"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Sorted(row.names), collated(row.names));
    }
}

TEST(GroupOrderIcu, ANameThatIsNotUtf8SortsAsTheReplacementCharacterAndLettersBeyondTheFirstPlaneAsLetters) {
    const CollationLocale locale("en_GB.UTF-8");
    EXPECT_EQ(Sorted({"\xff", "z", "a"}), (std::vector<std::string>{"a", "z", "\xff"}));
    // U+1D400, a mathematical bold capital A, sorts as "A" (the shared cases leave it out: the tables of Wine, where
    // the Windows form is tested, put it last).
    EXPECT_EQ(Sorted({"\u03c9", "\U0001D400", "b"}), (std::vector<std::string>{"\U0001D400", "b", "\u03c9"}));
}

} // namespace
} // namespace runbolt
