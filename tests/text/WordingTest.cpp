// SPDX-License-Identifier: GPL-3.0-or-later
// A text worded by a layer that knows no Qt: its English put together from the form, its parts put in once.
#include "text/Wording.h"

#include <gtest/gtest.h>

using namespace runbolt;

namespace {

// The places stand in reverse order, so parts must go in by number and not by position. The bare %
// and the %3 that no part fills must both survive.
const Form kTwoParts{RUNBOLT_FORM("test", "%2 before %1, 100% sure, %3 left as it is")};
// The second text serves a count of exactly 1; 0 and 2 take the first.
const Form kCounted{RUNBOLT_COUNTED_FORM("test", "%n files in %1"), "%n file in %1"};

} // namespace

// Replacing one place after another would fail the second row: %1 would become "%2", and the next
// pass would then overwrite it with the second part. What has been put in must not be searched
// again.
TEST(Wording, PutsEachPartInOnceSoThatAPartHoldingPlaceHoldersStaysAsItIs) {
    const struct {
        const char* what;
        Wording wording;
        const char* english;
    } rows[] = {
        {"parts in their places", Wording(kTwoParts, {std::string("one"), std::string("two")}),
         "two before one, 100% sure, %3 left as it is"},
        {"parts that hold place holders", Wording(kTwoParts, {std::string("%2"), std::string("%1%n")}),
         "%1%n before %2, 100% sure, %3 left as it is"},
        {"a part worded itself", Wording(kTwoParts, {Wording(kCounted, 1, {std::string("%1")}), std::string("x")}),
         "x before 1 file in %1, 100% sure, %3 left as it is"},
        {"the form for one", Wording(kCounted, 1, {std::string("/tmp")}), "1 file in /tmp"},
        {"the form for any other number", Wording(kCounted, 0, {std::string("/tmp")}), "0 files in /tmp"},
        {"words put in as they are", Wording("50% %1 done"), "50% %1 done"},
        {"the system's words", Wording::SystemWords(kTwoParts, "Keine Berechtigung"), "Keine Berechtigung"},
        {"nothing said", Wording(), ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.wording.English(), row.english);
    }
    EXPECT_TRUE(Wording().empty());
    // A form counts as something said even when no parts come with it.
    EXPECT_FALSE(Wording(kTwoParts).empty());
    // The exception's what() gives the same English, with the count and the part already put in.
    EXPECT_EQ(WordedError(Wording(kCounted, 2, {std::string("a")})).what(), std::string("2 files in a"));
}
