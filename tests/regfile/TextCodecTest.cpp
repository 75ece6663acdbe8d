// SPDX-License-Identifier: GPL-3.0-or-later
// The .reg files' text conversions, one table for both platforms' converters (Windows' own tables, ICU elsewhere):
// what each encoding takes, what it refuses, and where no best fit may stand in for a character.
#include "regfile/TextCodec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace runbolt::regtext {
namespace {

// The UTF-8 of one code point, built here so that the expectations do not lean on the converters they check.
std::string Utf8Of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Well-formed UTF-8 and its UTF-16; each goes both ways.
TEST(TextCodec, WellFormedTextConvertsBetweenUtf8AndUtf16BothWays) {
    const struct {
        const char* name;
        std::string utf8;
        std::u16string utf16;
    } rows[] = {
        {"nothing", "", u""},
        {"ASCII", "c:\\games\\doom.exe", u"c:\\games\\doom.exe"},
        {"two-byte", "\xC3\xA9t\xC3\xA9", u"\u00e9t\u00e9"},
        {"three-byte", "\xE2\x82\xAC \xE6\x97\xA5", u"\u20ac \u65e5"},
        {"beyond the BMP, a surrogate pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"the last code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"a noncharacter is a character still", "\xEF\xBF\xBF", u"\uFFFF"},
        {"a byte-order mark is text here, kept",
         "\xEF\xBB\xBF"
         "a",
         u"\uFEFF"
         u"a"},
        {"a NUL inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"C1 controls", "\xC2\x81\xC2\x9D", u"\u0081\u009D"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Utf8ToUtf16(row.utf8), row.utf16);
        EXPECT_EQ(Utf16ToUtf8(row.utf16), row.utf8);
    }
}

TEST(TextCodec, MalformedUtf8AndUnpairedSurrogatesAreRefusedNotReplaced) {
    const struct {
        const char* name;
        std::string bytes;
    } utf8[] = {
        {"a lone continuation byte", "\x80"},
        {"a lead byte cut short", "ab\xC3"},
        {"a lead byte before ASCII", "\xC3("},
        {"three bytes cut to two", "\xE2\x82"},
        {"an overlong slash", "\xC0\xAF"},
        {"an overlong three-byte form", "\xE0\x80\xAF"},
        {"an overlong four-byte form", "\xF0\x80\x80\xAF"},
        {"a surrogate written as UTF-8", "\xED\xA0\x80"},
        {"a low surrogate written as UTF-8", "\xED\xBF\xBF"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
        {"the lead byte F5", "\xF5\x80\x80\x80"},
        {"FF", "\xFF"},
        {"a Windows-1252 byte in text", "Caf\xE9"},
    };
    for (const auto& row : utf8) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Utf8ToUtf16(row.bytes), std::nullopt);
    }
    const struct {
        const char* name;
        std::u16string units;
    } utf16[] = {
        {"a high surrogate alone", std::u16string(1, char16_t(0xD800))},
        {"a low surrogate alone", std::u16string(1, char16_t(0xDC00))},
        {"a pair in the wrong order", std::u16string{char16_t(0xDC00), char16_t(0xD800)}},
        {"a high surrogate at the end", std::u16string{u'a', char16_t(0xDBFF)}},
        {"a high surrogate before a letter", std::u16string{char16_t(0xD83D), u'a'}},
    };
    for (const auto& row : utf16) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Utf16ToUtf8(row.units), std::nullopt);
    }
}

TEST(TextCodec, NextCodePointWalksCharactersAndStepsOverWhatIsMalformed) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    std::size_t i = 0;
    for (const auto& [c, after] :
         {std::pair<char32_t, std::size_t>{U'a', 1}, {U'\u00e9', 3}, {U'\u20ac', 6}, {U'\U0001F600', 10}}) {
        EXPECT_EQ(NextCodePoint(text, i), c);
        EXPECT_EQ(i, after);
    }
    // How far past a malformed sequence a converter steps differs (Windows one byte, ICU the longest valid start),
    // so callers show each byte stepped over on its own: it is at least one, and never past the end.
    for (const std::string& bad :
         {std::string("\xC3("), std::string("\xED\xA0\x80"), std::string("\xF0\x9F\x98"), std::string("\xC0\xAF"),
          std::string("\xF4\x90\x80\x80"), std::string("\x80"), std::string("\xFF")}) {
        SCOPED_TRACE(::testing::PrintToString(bad));
        std::size_t at = 0;
        EXPECT_EQ(NextCodePoint(bad, at), std::nullopt);
        EXPECT_GE(at, 1u);
        EXPECT_LE(at, bad.size());
    }
}

// Windows-1252 as Windows maps it: 0x80 to 0x9F hold the typographic characters, and the five bytes it leaves
// unassigned are the C1 controls of the same number; every other byte is its own code point.
char32_t Cp1252CodePoint(unsigned byte) {
    static const char32_t k80To9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    return byte >= 0x80 && byte <= 0x9F ? k80To9F[byte - 0x80] : byte;
}

TEST(TextCodec, EveryWindows1252ByteDecodesAndEncodesBackToItself) {
    std::string all;
    std::string expected;
    for (unsigned byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
        expected += Utf8Of(Cp1252CodePoint(byte));
        SCOPED_TRACE(byte);
        EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(byte))), Utf8Of(Cp1252CodePoint(byte)));
    }
    EXPECT_EQ(Cp1252ToUtf8(all), expected) << "all bytes at once";
    EXPECT_EQ(Cp1252ToUtf8(""), "");
    const Cp1252Result back = Utf8ToCp1252(expected);
    EXPECT_EQ(back.bytes, all);
    EXPECT_EQ(back.unencodable, std::nullopt);
    EXPECT_FALSE(back.malformed);
}

// A character Windows-1252 has no byte for is named, never written as a look-alike: a best fit would put "A" for
// U+0100 or U+FF21 into an export, and a different name would be imported from it.
TEST(TextCodec, EncodingToWindows1252NamesTheFirstCharacterItCannotHoldAndTakesNoBestFit) {
    const struct {
        const char* name;
        std::string utf8;
        std::string bytes; // what was encoded before the stop
        std::optional<std::string> unencodable;
        bool malformed;
    } rows[] = {
        {"text it holds", "Caf\xC3\xA9 \xE2\x82\xAC\xC5\xA0", "Caf\xE9 \x80\x8A", std::nullopt, false},
        {"a question mark is one", "why?", "why?", std::nullopt, false},
        {"A with macron",
         "ab\xC4\x80"
         "c",
         "ab", "\xC4\x80", false},
        {"fullwidth A", "\xEF\xBC\xA1", "", "\xEF\xBC\xA1", false},
        {"not equal",
         "1\xE2\x89\xA0"
         "2",
         "1", "\xE2\x89\xA0", false},
        {"an L with stroke",
         "\xC5\x81"
         "\xC3\xB3"
         "d\xC5\xBA",
         "", "\xC5\x81", false},
        {"beyond the BMP", "x\xF0\x9F\x98\x80", "x", "\xF0\x9F\x98\x80", false},
        {"a byte-order mark",
         "\xEF\xBB\xBF"
         "REGEDIT4",
         "", "\xEF\xBB\xBF", false},
        {"malformed before anything it cannot hold", "a\xC3(\xC4\x80", "a", std::nullopt, true},
        {"a surrogate written as UTF-8", "\xED\xA0\x80", "", std::nullopt, true},
        {"the first it cannot hold, not the second", "\xC4\x80\xC4\x81", "", "\xC4\x80", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Cp1252Result result = Utf8ToCp1252(row.utf8);
        EXPECT_EQ(result.bytes, row.bytes);
        EXPECT_EQ(result.unencodable, row.unencodable);
        EXPECT_EQ(result.malformed, row.malformed);
    }
}

TEST(TextCodec, CodePointNamesAndLittleEndianUnits) {
    EXPECT_EQ(CodePointName("A"), "U+0041");
    EXPECT_EQ(CodePointName("\xE2\x82\xAC"), "U+20AC");
    EXPECT_EQ(CodePointName("\xF0\x9F\x98\x80"), "U+1F600");
    EXPECT_EQ(CodePointName("\xFF"), "U+FFFD") << "what cannot be read is the replacement character";

    const std::u16string units{u'A', char16_t(0x20AC), char16_t(0xD83D), char16_t(0xDE00)};
    const std::vector<std::uint8_t> bytes{0x41, 0x00, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE};
    EXPECT_EQ(ToLittleEndianBytes(units), bytes);
    EXPECT_EQ(FromLittleEndianBytes(bytes.data(), bytes.size()), units);
    EXPECT_EQ(FromLittleEndianBytes(bytes.data(), 3), std::u16string(1, u'A')) << "an odd last byte is no unit";
}

} // namespace
} // namespace runbolt::regtext
