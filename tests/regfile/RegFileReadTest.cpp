// SPDX-License-Identifier: GPL-3.0-or-later
// Reading .reg files: what Registry Editor writes, in both forms, and every fault that must refuse the whole file.
#include "RegFileTestSupport.h"
#include "regfile/RegFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace runbolt {
namespace {

using test::ByteFile;
using test::Bytes;
using test::Utf16File;
using ::testing::HasSubstr;

// first, then end count times over: a file of that many empty lines after its header.
template <typename Char> std::basic_string<Char> RepeatedLine(const Char* first, const Char* end, std::size_t count) {
    std::basic_string<Char> text = first;
    // Two characters a line is enough for CRLF, the longest line end. With 5,000,000 lines that is
    // room for 10,000,000 characters, taken once instead of in growing steps.
    text.reserve(text.size() + 2 * count);
    for (std::size_t i = 0; i < count; ++i)
        text += end;
    return text;
}
using Kind = RegChange::Kind;

// Takes a string because one emoji is four bytes of UTF-8, which the count-and-character
// constructor of std::string cannot repeat.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// Copies the bytes unchanged, embedded and final NULs included, so a comparison also checks the
// terminators of the data.
std::string Utf8(const std::vector<std::uint8_t>& data) {
    return std::string(data.begin(), data.end());
}

TEST(RegFileRead, ReadsAFileAsRegistryEditorWritesIt) {
    const auto changes = ReadRegFile(Utf16File(test::kHandWrittenFile));
    // Two created keys, five set values, one deleted value and one deleted key make nine. Blank
    // lines and comments give no change, and the value continued over two lines gives one.
    ASSERT_EQ(changes.size(), 9u);

    EXPECT_EQ(changes[0].kind, Kind::CreateKey);
    // Paths are relative to the PLW root, so the root itself has an empty one.
    EXPECT_TRUE(changes[0].path.empty());
    EXPECT_EQ(changes[0].line, 4);

    EXPECT_EQ(changes[1].kind, Kind::CreateKey);
    EXPECT_EQ(changes[1].path, std::vector<std::string>{"Games"});

    EXPECT_EQ(changes[2].kind, Kind::SetValue);
    // "@" in the file stands for the default value, whose name is the empty string.
    EXPECT_EQ(changes[2].valueName, "");
    EXPECT_EQ(changes[2].value, Value::string("default \"text\""));

    EXPECT_EQ(changes[3].valueName, "1");
    EXPECT_EQ(changes[3].value, Value::string("c:\\games\\doom.exe"));
    // A value change carries the path of the key line above it, so it can be applied without
    // looking back at earlier changes.
    EXPECT_EQ(changes[3].path, std::vector<std::string>{"Games"});

    EXPECT_EQ(changes[4].value, Value::string("1"));
    // Dword digits are hexadecimal: 0000002a is 2 * 16 + 10 = 42.
    EXPECT_EQ(changes[5].value, Value::dword(42));

    EXPECT_EQ(changes[6].valueName, "Path");
    EXPECT_EQ(changes[6].value.type, ValueType::ExpandString);
    // The length 13 is given because the text is twelve characters and a NUL; without it the
    // literal would end before that NUL, and the terminator would go unchecked.
    EXPECT_EQ(Utf8(changes[6].value.data), std::string("%PATH%\\a.exe\0", 13)) << "UTF-16LE data becomes UTF-8";
    EXPECT_EQ(changes[6].line, 11);

    EXPECT_EQ(changes[7].kind, Kind::DeleteValue);
    EXPECT_EQ(changes[7].valueName, "Old");
    EXPECT_EQ(changes[7].line, 14);

    EXPECT_EQ(changes[8].kind, Kind::DeleteKey);
    EXPECT_EQ(changes[8].path, std::vector<std::string>{"Stale"});
    EXPECT_EQ(changes[8].line, 16);
}

TEST(RegFileRead, ReadsTheAnsiFormInWindows1252) {
    // "Caf\xE9" and "\xA3" are Windows-1252 bytes: é and the pound sign.
    const auto changes = ReadRegFile(ByteFile("REGEDIT4\r\n"
                                              "\r\n"
                                              "[HKEY_CURRENT_USER\\Software\\PLW\\Caf\xE9]\r\n"
                                              "\"Price\"=\"\xA3"
                                              "5\"\r\n"
                                              "\"Multi\"=hex(7):61,00,e9,00,00\r\n"));
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].path, std::vector<std::string>{"Caf\u00e9"});
    // The literal is split because a hex or universal escape should stand apart from the digit
    // after it: in the file text above, "\xA35" would be read as one escape.
    EXPECT_EQ(changes[1].value, Value::string("\u00a3"
                                              "5"));
    EXPECT_EQ(changes[2].value.type, ValueType::MultiString);
    // In a REGEDIT4 file text data holds one byte a character. The five bytes 61 00 e9 00 00
    // become six, since e9 turns into the two UTF-8 bytes c3 a9 while the NULs between and after
    // the strings stay.
    EXPECT_EQ(Utf8(changes[2].value.data), std::string("a\0\u00e9\0\0", 6)) << "ANSI hex data becomes UTF-8";
}

TEST(RegFileRead, TakesEachEncodingTheHeaderAndMarkTell) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
    };
    // Used by both UTF-8 rows, where é is two bytes. The UTF-16 and Windows-1252 rows spell out
    // the same lines in their own encoding.
    const std::string body = "[HKEY_CURRENT_USER\\Software\\PLW\\Caf\u00e9]\n\"a\"=\"\u00e9\"\n";
    const Case cases[] = {
        {"UTF-16LE with its mark", Utf16File(u"Windows Registry Editor Version 5.00\n"
                                             u"[HKEY_CURRENT_USER\\Software\\PLW\\Caf\u00e9]\n\"a\"=\"\u00e9\"\n")},
        {"UTF-8 with its mark", ByteFile("\xEF\xBB\xBFWindows Registry Editor Version 5.00\n" + body)},
        {"UTF-8 without a mark", ByteFile("Windows Registry Editor Version 5.00\n" + body)},
        {"Windows-1252 REGEDIT4, LF line ends", ByteFile("REGEDIT4\n[HKEY_CURRENT_USER\\Software\\PLW\\Caf\xE9]\n"
                                                         "\"a\"=\"\xE9\"\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto changes = ReadRegFile(c.file);
        // The four files hold the same key and value, so they must give the same two changes. A
        // file with a 5.00 header and no mark is read as UTF-8, while the REGEDIT4 header selects
        // Windows-1252.
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0].path, std::vector<std::string>{"Caf\u00e9"});
        EXPECT_EQ(changes[1].value, Value::string("\u00e9"));
    }
}

// regedit writes a line break in a string or a value name as \n or \r, and \\ for a backslash.
TEST(RegFileRead, ReadsTheLineBreaksRegeditWritesAsEscapes) {
    // Backslashes are doubled for the C++ literal: "\\n" here is the two characters \n in the
    // file, and "\\\\" is an escaped backslash.
    const auto changes = ReadRegFile(Utf16File(u"Windows Registry Editor Version 5.00\r\n\r\n"
                                               u"[HKEY_CURRENT_USER\\Software\\PLW\\Notes]\r\n"
                                               u"\"text\"=\"first\\nsecond\\r\\nthird\"\r\n"
                                               u"\"two\\nlines\"=\"x\"\r\n"
                                               u"\"path\"=\"c:\\\\new\\\\app.exe\"\r\n"));
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[1].value, Value::string("first\nsecond\r\nthird"));
    // The flag records that the data held a line break written as an escape. The last value has an
    // n after a backslash but no such break, so it stays unmarked.
    EXPECT_TRUE(changes[1].escapedLineBreak);
    EXPECT_EQ(changes[2].valueName, "two\nlines");
    EXPECT_FALSE(changes[2].escapedLineBreak) << "only data is marked";
    // Escapes are taken from left to right in pairs. In c:\\new the two backslashes form one
    // escape first, which leaves the n as an ordinary letter.
    EXPECT_EQ(changes[3].value, Value::string("c:\\new\\app.exe")) << "\\\\ before n is a backslash";
    EXPECT_FALSE(changes[3].escapedLineBreak);
}

// Each line-end style a saved file may have, the first line included.
TEST(RegFileRead, TakesLinesEndedByCrLfLfOrCrAlone) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
    };
    // Two of the files have an empty line after the header and one ends without a line end after
    // its last value; neither may add or lose a change.
    const Case cases[] = {
        {"UTF-16, CR alone", Utf16File(u"Windows Registry Editor Version 5.00\r\r[HKEY_CURRENT_USER\\Software\\PLW\\G]"
                                       u"\r\"a\"=\"x\"\r")},
        {"REGEDIT4, CR alone", ByteFile("REGEDIT4\r\r[HKEY_CURRENT_USER\\Software\\PLW\\G]\r\"a\"=\"x\"\r")},
        {"UTF-8, CR alone",
         ByteFile("\xEF\xBB\xBFWindows Registry Editor Version 5.00\r[HKEY_CURRENT_USER\\Software\\PLW\\G]"
                  "\r\"a\"=\"x\"")},
        {"UTF-16, CRLF", Utf16File(u"Windows Registry Editor Version 5.00\r\n[HKEY_CURRENT_USER\\Software\\PLW\\G]"
                                   u"\r\n\"a\"=\"x\"\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto changes = ReadRegFile(c.file);
        // Were a lone CR not seen as a line end, the header would run on into the key line and the
        // file would be refused.
        ASSERT_EQ(changes.size(), 2u);
        EXPECT_EQ(changes[0].path, std::vector<std::string>{"G"});
        EXPECT_EQ(changes[1].value, Value::string("x"));
    }
}

// A file is read a line at a time, so the number of its lines is bounded by nothing; the longest line and the
// largest value are, each refused with the number of the line that goes past the bound, in every encoding and
// with every line end.
TEST(RegFileRead, TakesAnyNumberOfLinesButBoundsALineAndAValue) {
    const std::string key = "[HKEY_CURRENT_USER\\Software\\PLW\\G]\r\n";
    // Counts the characters of a line without its line end. The longest comment line in the rows
    // is therefore ';' and most - 1 more, and one further character is refused.
    const std::size_t most = kMaxRegLineLength;
    // A string value of the most data: the text and its NUL.
    const std::string longest = "\"v\"=\"" + std::string(kMaxRegValueBytes - 1, 'x') + "\"\r\n";
    // A hex value of the most bytes, 25 to a line. It has to be wrapped: at three characters a
    // byte, 4194304 bytes would need about 12.6 million characters, more than one line may hold.
    // The test for the last byte comes first, so that the data ends with a line end and never with
    // a comma or a continuation.
    const std::string hexLongest = [] {
        std::string text = "\"h\"=hex:";
        for (std::size_t i = 0; i < kMaxRegValueBytes; ++i)
            text += i + 1 == kMaxRegValueBytes ? "00\r\n" : i % 25 == 24 ? "00,\\\r\n  " : "00,";
        return text;
    }();
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        std::string refusal; // "" when the file is taken
    } rows[] = {
        {"5,000,000 lines ended by LF", ByteFile("REGEDIT4" + std::string(5000000, '\n')), ""},
        {"5,000,000 lines ended by CR alone", ByteFile("REGEDIT4" + std::string(5000000, '\r')), ""},
        {"5,000,000 lines of UTF-16, CRLF",
         Utf16File(RepeatedLine(u"Windows Registry Editor Version 5.00\r\n", u"\r\n", 5000000)), ""},
        {"the longest line", ByteFile("REGEDIT4\r\n\r\n;" + std::string(most - 1, 'c') + "\r\n"), ""},
        {"the longest line, the last without an end", ByteFile("REGEDIT4\r\n\r\n;" + std::string(most - 1, 'c')), ""},
        {"the longest line of UTF-16",
         Utf16File(u"Windows Registry Editor Version 5.00\r\n;" + std::u16string(most - 1, u'\u00e9') + u"\r\n"), ""},
        {"a character more", ByteFile("REGEDIT4\r\n\r\n;" + std::string(most, 'c') + "\r\n"),
         "line 3: the line is longer than 10000000 characters, the most a line of a .reg file may hold"},
        {"a character more, in a CR file", ByteFile("REGEDIT4\r;" + std::string(most, 'c')),
         "line 2: the line is longer than 10000000 characters, the most a line of a .reg file may hold"},
        {"a character more, of UTF-16",
         Utf16File(u"Windows Registry Editor Version 5.00\r\n;" + std::u16string(most, u'c') + u"\r\n"),
         "line 2: the line is longer than 10000000 characters, the most a line of a .reg file may hold"},
        {"a line of 100 MB", ByteFile("REGEDIT4\r\n;" + std::string(100000000, 'c')),
         "line 2: the line is longer than 10000000 characters, the most a line of a .reg file may hold"},
        {"the largest string value", ByteFile("REGEDIT4\r\n" + key + longest), ""},
        {"a string value a byte larger",
         ByteFile("REGEDIT4\r\n" + key + "\"v\"=\"" + std::string(kMaxRegValueBytes, 'x') + "\"\r\n"),
         "line 3: the value holds more than 4194304 bytes, the most a value may hold"},
        {"the largest hex value", ByteFile("REGEDIT4\r\n" + key + hexLongest), ""},
        {"a hex value a byte larger, over continued lines",
         ByteFile("REGEDIT4\r\n" + key + hexLongest.substr(0, hexLongest.size() - 2) + ",\\\r\n  01\r\n"),
         "line " + std::to_string(3 + kMaxRegValueBytes / 25 + 1) +
             ": the value holds more than 4194304 bytes, the most a value may hold"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            const auto changes = ReadRegFile(row.file);
            // Reached when the file was taken, so a row that expects a refusal fails here with its
            // message shown.
            EXPECT_EQ(row.refusal, "") << "taken";
            // Files of empty lines or comments give no changes, so back() must not be called on
            // them. Where the last change sets a value, it is one of the largest size and must
            // have kept each byte.
            if (!changes.empty() && changes.back().kind == Kind::SetValue) {
                EXPECT_EQ(changes.back().value.data.size(), kMaxRegValueBytes);
            }
        } catch (const RegFileError& error) {
            // Compares the whole message, line number included. An unexpected refusal fails here
            // too, since its text is not "".
            EXPECT_EQ(error.what(), row.refusal);
        }
    }
}

TEST(RegFileRead, ReadsEveryValueForm) {
    const auto changes = ReadRegFile(ByteFile("REGEDIT4\r\n"
                                              "[hkey_current_user\\SOFTWARE\\plw\\g]\r\n"
                                              "\"dw\" = dword:FFFFFFFF ; a comment after a value\r\n"
                                              "\"short\"=dword:7\r\n"
                                              "\"empty\"=\"\"\r\n"
                                              "\"nodata\"=hex:\r\n"
                                              "\"none\"=hex(0):\r\n"
                                              "\"qword\"=hex(b):01,02,03,04,05,06,07,08\r\n"
                                              "\"sz\"=hex(1):61,62,00\r\n"
                                              "\"a \\\\ \\\"b\\\"\"=\"x\"\r\n"));
    ASSERT_EQ(changes.size(), 9u);
    // The root is matched without regard to case, but the part below it keeps the case of the
    // file: "g" stays "g".
    EXPECT_EQ(changes[0].path, std::vector<std::string>{"g"}) << "the root names compare without regard to case";
    // Spaces around '=' and a comment after the value are skipped and do not become part of the
    // data.
    EXPECT_EQ(changes[1].value, Value::dword(0xFFFFFFFF));
    // Fewer than eight digits are allowed and count as the low ones.
    EXPECT_EQ(changes[2].value, Value::dword(7));
    EXPECT_EQ(changes[3].value, Value::string(""));
    // An empty list after hex: is a value with no bytes, not an error; hex(0): differs from it in
    // type alone.
    EXPECT_EQ(changes[4].value, (Value{ValueType::Binary, {}}));
    EXPECT_EQ(changes[5].value, (Value{ValueType::None, {}}));
    // The number in brackets is hexadecimal, so b is type 11. Its bytes are kept in file order and
    // not converted.
    EXPECT_EQ(changes[6].value, (Value{static_cast<ValueType>(11), {1, 2, 3, 4, 5, 6, 7, 8}}));
    // Text given as hex must equal the same text given in quotes, the final NUL included.
    EXPECT_EQ(changes[7].value, Value::string("ab"));
    EXPECT_EQ(changes[8].valueName, "a \\ \"b\"");
}

TEST(RegFileRead, RefusesTheWholeFileForTheFirstFault) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        const char* message;
    };
    const std::string header = "Windows Registry Editor Version 5.00\r\n\r\n";
    const std::string key = "[HKEY_CURRENT_USER\\Software\\PLW\\G]\r\n";
    const Case cases[] = {
        {"another root key", ByteFile(header + key + "[HKEY_LOCAL_MACHINE\\Software\\PLW]\r\n"),
         "line 4: the key \"HKEY_LOCAL_MACHINE\\Software\\PLW\" is outside HKEY_CURRENT_USER\\Software\\PLW"},
        {"a key beside the root", ByteFile(header + "[HKEY_CURRENT_USER\\Software\\PLWX\\G]\r\n"), "line 3: the key"},
        {"the root's parent", ByteFile(header + "[-HKEY_CURRENT_USER\\Software]\r\n"), "is outside"},
        {"a path climbing with ..", ByteFile(header + "[HKEY_CURRENT_USER\\Software\\PLW\\..\\Other]\r\n"),
         "line 3: the key \"HKEY_CURRENT_USER\\Software\\PLW\\..\\Other\" names \"..\""},
        {"a . in the path", ByteFile(header + "[HKEY_CURRENT_USER\\Software\\PLW\\G\\.]\r\n"), "names \".\""},
        {"an empty name in the path", ByteFile(header + "[HKEY_CURRENT_USER\\Software\\PLW\\\\G]\r\n"),
         "has an empty name between two '\\'"},
        {"a key name too long", ByteFile(header + "[HKEY_CURRENT_USER\\Software\\PLW\\" + std::string(256, 'k') + "]"),
         "line 3: the key \"HKEY_CURRENT_USER\\Software\\PLW\\kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...\" has a name "
         "of 256 UTF-16 units; a key name holds at most 255, and a character beyond U+FFFF, an emoji say, takes two"},
        // 128 characters, but each takes two UTF-16 units, the unit the registry counts in.
        {"a key name of 128 emoji",
         ByteFile(header + "[HKEY_CURRENT_USER\\Software\\PLW\\G\\" + Repeated("\U0001F600", 128) + "]"),
         "\U0001F600...\" has a name of 256 UTF-16 units; a key name holds at most 255"},
        {"a value name of 8192 emoji", ByteFile(header + key + "\"" + Repeated("\U0001F600", 8192) + "\"=\"x\"\r\n"),
         "...\" of the key \"HKEY_CURRENT_USER\\Software\\PLW\\G\" has a name of 16384 UTF-16 units; a value name "
         "holds "
         "at most 16383"},
        {"a key line without ]", ByteFile(header + "[HKEY_CURRENT_USER\\Software\\PLW\\G\r\n"), "no closing ']'"},
        {"a bad header", ByteFile("Windows Registry Editor Version 6.00\r\n" + key), "line 1: not a .reg file"},
        {"an empty file", ByteFile(""), "line 1: not a .reg file"},
        {"UTF-16 big-endian", Bytes({0xFE, 0xFF, 0, 'R'}), "big-endian"},
        {"an unterminated string", ByteFile(header + key + "\"1\"=\"c:\\\\games\r\n"), "line 4: unterminated string"},
        {"an unterminated name", ByteFile(header + key + "\"1=\"x\r\n"), "line 4: "},
        {"a bad dword", ByteFile(header + key + "\"n\"=dword:12x4\r\n"), "line 4: bad dword: value \"12x4\""},
        {"a dword of nine digits", ByteFile(header + key + "\"n\"=dword:123456789\r\n"), "line 4: bad dword:"},
        {"an empty dword", ByteFile(header + key + "\"n\"=dword:\r\n"), "line 4: bad dword:"},
        {"a bad hex byte", ByteFile(header + key + "\"b\"=hex:01,\\\r\n  02,zz\r\n"), "line 5: bad hex byte \"zz\""},
        {"a hex byte of three digits", ByteFile(header + key + "\"b\"=hex:001\r\n"), "bad hex byte \"001\""},
        {"hex data ending in a comma", ByteFile(header + key + "\"b\"=hex:01,02,\r\n"), "ends in ','"},
        {"a continuation at the end", ByteFile(header + key + "\"b\"=hex:01,\\"), "the file ends"},
        {"a bad hex type", ByteFile(header + key + "\"b\"=hex(zz):01\r\n"), "bad hex(N): type"},
        {"odd UTF-16 text data", ByteFile(header + key + "\"b\"=hex(2):41,00,42\r\n"), "odd number of bytes"},
        {"unknown data", ByteFile(header + key + "\"b\"=qword:1\r\n"), "line 4: unknown value data \"qword:1\""},
        {"a missing =", ByteFile(header + key + "\"b\" \"x\"\r\n"), "expected '='"},
        {"text after a value", ByteFile(header + key + "\"b\"=\"x\" y\r\n"), "unexpected text"},
        {"an unknown escape", ByteFile(header + key + "\"b\"=\"c:\\temp\"\r\n"), "\"\\t\" is not an escape"},
        {"an escaped NUL", ByteFile(header + key + "\"b\"=\"a\\0b\"\r\n"), "\"\\0\" is not an escape"},
        {"a value before any key", ByteFile(header + "\"b\"=\"x\"\r\n"), "line 3: a value comes before any [key]"},
        {"a value under a deleted key", ByteFile(header + "[-HKEY_CURRENT_USER\\Software\\PLW\\G]\r\n\"b\"=\"x\"\r\n"),
         "line 4: a value under a key that the file deletes"},
        {"a stray line", ByteFile(header + key + "hello\r\n"), "line 4: expected a [key]"},
        {"an empty quoted name", ByteFile(header + key + "\"\"=\"x\"\r\n"), "cannot be empty"},
        {"a NUL in a line", ByteFile(header + key + std::string("\"b\"=\"x\0y\"\r\n", 11)),
         "line 4: the line holds a NUL"},
        {"text that is not UTF-8", ByteFile(header + key + "\"b\"=\"\xE9\"\r\n"),
         "line 4: the text is not valid UTF-8"},
        {"a truncated UTF-16 file",
         [] {
             auto file =
                 Utf16File(u"Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\PLW\\G]");
             file.pop_back();
             return file;
         }(),
         "line 3: the file ends in the middle of a UTF-16 character"},
        {"an unpaired surrogate",
         Utf16File(u"Windows Registry Editor Version 5.00\r\n\r\n"
                   u"[HKEY_CURRENT_USER\\Software\\PLW\\G\xD800]"),
         "line 3: the text is not valid UTF-16"},
        {"UTF-16 text data with an unpaired surrogate", ByteFile(header + key + "\"b\"=hex(1):00,d8\r\n"),
         "line 4: hex(1) data is not valid UTF-16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The result is dropped on purpose: the call has to throw, so no changes from the good
            // lines before the fault reach the caller.
            ReadRegFile(c.file);
            ADD_FAILURE() << "the file was taken";
        } catch (const RegFileError& error) {
            // An exception of another type is not caught here and fails the test, so each fault
            // must surface as a RegFileError.
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

} // namespace
} // namespace runbolt
