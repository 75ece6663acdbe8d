// The conversion of text to a number: what it accepts and the exact message of what it refuses.
#include "NumberText.h"

#include <gtest/gtest.h>

using namespace runbolt;

// Runs tables of literal texts through StrToInt and a few values through IntToStr, fixing that
// leading spaces, a sign and a dollar-marked hexadecimal are accepted, with $FFFFFFFF wrapping to
// -1 while decimal must fit the signed 32-bit range.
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
    for (const char* text : {"", " ", "$", "1 2", "12a", "12 ", "2147483648", "-2147483649", "$100000000", "+", "-",
                             "0x10", "\t5", "Error", "1.5"}) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            // Reached only when StrToInt returned. It records the failure without leaving the
            // loop, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted";
        } catch (const ConvertError& failure) {
            EXPECT_EQ(failure.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-40), "-40");
    // This value needs more than 32 bits, so narrowing the argument to an int would change the
    // digits.
    EXPECT_EQ(IntToStr(42949672940LL), "42949672940");
}
