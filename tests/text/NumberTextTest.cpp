// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion of text to a number: what it accepts and the exact message of what it refuses.
#include "text/NumberText.h"

#include <gtest/gtest.h>

using namespace runbolt;

// The sign goes before the $, so "-$10" is minus sixteen. Hexadecimal digits fill all 32 bits,
// which is why "$FFFFFFFF" gives -1 while the decimal rows stop at the signed limits.
TEST(StrToInt, AcceptsDecimalAndHexadecimalWithinRange) {
    const struct {
        const char* text;
        std::int32_t expected;
    } rows[] = {
        {"0", 0},
        {" 12", 12},
        {"   7", 7},
        {"+7", 7},
        {"-0", 0},
        {"-5", -5},
        {"$1F", 31},
        {"$ff", 255},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"007", 7},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(StrToInt(row.text), row.expected);
    }
}

TEST(StrToInt, RefusesAnythingElseNamingTheWholeText) {
    // Spaces may lead, as the accepted rows show, but not trail, and a tab does not count as one.
    // "2147483648" and "-2147483649" lie one past either limit; "$100000000" needs a 33rd bit.
    for (const char* text : {"", " ", "$", "1 2", "12a", "12 ", "2147483648", "-2147483649", "$100000000", "+", "-",
                             "0x10", "\t5", "Error", "1.5"}) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            // Records the failure without throwing, so the texts after this one are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const ConvertError& failure) {
            EXPECT_EQ(failure.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(StrToInt, ATextLongerThanAnyCountIsRefusedAtOnceQuotingItsStartAndLength) {
    // One short of the limit, so that adding "7" makes exactly the longest accepted text and
    // adding " 7" in the rows below makes the first refused one.
    const std::string spaces(kMaxNumberTextLength - 1, ' ');
    EXPECT_EQ(StrToInt(spaces + "7"), 7) << "the longest text still read";
    // "x" and then two-byte letters: the quote and the length count characters, not bytes.
    std::string accents = "x";
    std::string accentsQuoted = "x";
    for (std::size_t i = 0; i < 200; ++i) {
        accents += "\xc3\xa9";
        // With this letter the quote holds i + 2 characters, the "x" included: at i = 0 it is two
        // characters but three bytes.
        if (i + 2 <= kQuotedNumberTextLength)
            accentsQuoted += "\xc3\xa9";
    }
    const struct {
        const char* what;
        std::string text;
        std::string quoted;
        std::size_t characters;
    } rows[] = {
        {"spaces then a digit", spaces + " 7", std::string(kQuotedNumberTextLength, ' '), kMaxNumberTextLength + 1},
        {"a hundred megabytes of digits", std::string(100'000'000, '9'), std::string(kQuotedNumberTextLength, '9'),
         100'000'000},
        {"a name of accents", accents, accentsQuoted, 201},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        try {
            StrToInt(row.text);
            ADD_FAILURE() << "accepted";
        } catch (const ConvertError& failure) {
            // The three bytes are the UTF-8 ellipsis, which stands inside the closing quote mark.
            EXPECT_EQ(failure.what(), "'" + row.quoted + "\xe2\x80\xa6' (" + std::to_string(row.characters) +
                                          " characters) is not a valid integer value");
        }
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-40), "-40");
    // Too large for 32 bits: cut down to a signed 32-bit number it would come out as -20.
    EXPECT_EQ(IntToStr(42949672940LL), "42949672940");
}
