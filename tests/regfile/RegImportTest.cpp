// SPDX-License-Identifier: GPL-3.0-or-later
// Export and import over a real store: round trips in both forms, the exact text written, and imports that must
// change nothing at all.
#include "regfile/RegImport.h"
#include "FaultyHive.h"
#include "RegFileTestSupport.h"
#include "TempStore.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <map>

#include <gtest/gtest.h>

namespace runbolt {
namespace {

using test::ByteFile;
using test::Dump;
using test::Utf16File;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class RegImportTest : public ::testing::Test {
protected:
    std::unique_ptr<Key> Root(KeyStore& hive) { return hive.createKey(GroupStore::kRootPath); }
    // A handle on the store called name, made empty by its first call, on this platform's backend.
    std::unique_ptr<KeyStore> NewStore(const std::string& name) {
        auto& store = stores_[name];
        if (store)
            return store->OpenAgain();
        store = std::make_unique<test::TempStore>();
        return std::move(store->hive);
    }

    std::map<std::string, std::unique_ptr<test::TempStore>> stores_; // outlive the handles a test holds
};

// Adds GetParam() to the common fixture, so the same test body runs once for each file form.
class RegRoundTripTest : public RegImportTest, public ::testing::WithParamInterface<RegFormat> {};

TEST_P(RegRoundTripTest, GivesBackEveryGroupByteForByte) {
    const auto source = NewStore("source.db");
    test::FillFixture(*Root(*source));
    const auto file = ExportGroups(*source, GetParam());

    const auto target = NewStore("target.db");
    const auto imported = ImportGroups(*target, file, false);

    EXPECT_EQ(Dump(*Root(*target)), Dump(*Root(*source)));
    EXPECT_EQ(imported.groups, Root(*source)->subkeyNames().size()) << "every group, the empty one too";
    EXPECT_EQ(ExportGroups(*target, GetParam()), file) << "a second export writes the same file";
}

// gtest requires the suffixes to be unique and made of letters, digits or underscores. Any form
// other than Unicode is called "Ansi" here, so a further RegFormat value would need a name of its
// own.
INSTANTIATE_TEST_SUITE_P(BothForms, RegRoundTripTest, ::testing::Values(RegFormat::Unicode, RegFormat::Ansi),
                         [](const auto& info) { return info.param == RegFormat::Unicode ? "Unicode" : "Ansi"; });

// Whatever name CheckName lets a new group have, the Unicode form carries and brings back as the same group: a backup
// of every store Runbolt itself wrote can be made and restored.
TEST_F(RegImportTest, EveryNameANewGroupMayHaveIsExportedAndImportedBack) {
    const std::string names[] = {
        "...",
        ". ",
        " .",
        "  ",
        " lead",
        "trail\t",
        "a]b",
        "[x",
        "]",
        "-x",
        "-",
        ";c",
        "@",
        "\"q\"=x",
        "esc\x1b",
        "del\x7f",
        "\xE2\x80\xA8sep", // U+2028, a line separator but no line end of a .reg file
        "\xC2\x85nel",
        "\xEF\xBB\xBF"
        "bom", // U+0085, U+FEFF
        "\xF0\x9F\x8E\xAE",
        std::string(255, 'n'),
        "HKEY_CURRENT_USER\x01",
        "%s%n",
    };
    const auto source = NewStore("source.db");
    GroupStore groups(*source);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        ASSERT_EQ(GroupStore::CheckName(name), NameCheck::Fine);
        ASSERT_TRUE(groups.CreateGroup(name, {"c:\\a.exe", "c:\\b.exe"}));
    }
    const auto file = ExportGroups(*source, RegFormat::Unicode);
    const auto target = NewStore("target.db");
    const auto imported = ImportGroups(*target, file, false);
    EXPECT_EQ(imported.groups, std::size(names));
    EXPECT_EQ(Root(*target)->subkeyNames(), Root(*source)->subkeyNames());
    EXPECT_EQ(Dump(*Root(*target)), Dump(*Root(*source)));
}

// The file goes out as the store is read, a piece at a time: no piece is much more than a mebibyte, however big the
// store, and the pieces make the same file as a whole export.
TEST_F(RegImportTest, AnExportHandsTheFileOverInPiecesAsItReadsTheStore) {
    const auto store = NewStore("store.db");
    GroupStore groups(*store);
    const std::vector<std::string> entries(10, "c:\\programs\\" + std::string(200, 'p') + ".exe");
    store->RunAtomically([&] {
        for (int i = 0; i < 2000; ++i)
            groups.CreateGroup("Group " + std::to_string(i), entries);
    });
    std::vector<std::size_t> pieces;
    std::vector<std::uint8_t> joined;
    const std::size_t counted =
        ExportGroups(*store, RegFormat::Unicode, [&](const std::uint8_t* bytes, std::size_t size) {
            pieces.push_back(size);
            joined.insert(joined.end(), bytes, bytes + size);
        });
    EXPECT_EQ(counted, 2000u);
    EXPECT_EQ(joined, ExportGroups(*store, RegFormat::Unicode));
    EXPECT_GT(joined.size(), 8u << 20);
    EXPECT_GE(pieces.size(), 8u);
    EXPECT_LE(*std::max_element(pieces.begin(), pieces.end()), (1u << 20) + 8192) << "a mebibyte and one group";
}

// What Registry Editor itself writes for the same key: escapes, dword:, a hex value wrapped at its width with
// continuation lines, the default value as @, CRLF line ends, the encodings and headers of both forms.
// Another copy saves a group just before the export's snapshot begins: the count said afterwards is of the groups
// the file holds.
TEST_F(RegImportTest, TheGroupsCountedAreThoseTheFileHolds) {
    struct SavedMeanwhile : test::FaultyHive {
        using FaultyHive::FaultyHive;
        KeyStore* other = nullptr;
        void ReadAtomically(const std::function<void()>& work) override {
            other->createKey(std::string(GroupStore::kRootPath) + "\\Late")->writeValue("Nos", Value::string("0"));
            FaultyHive::ReadAtomically(work);
        }
    };
    const auto store = NewStore("store.db");
    test::FillFixture(*Root(*store));
    const auto before = Root(*store)->subkeyNames().size();
    const auto otherCopy = NewStore("store.db");
    SavedMeanwhile hive(*store);
    hive.other = otherCopy.get();

    std::size_t counted = 0;
    const auto file = ExportGroups(hive, RegFormat::Unicode, &counted);
    EXPECT_EQ(counted, before + 1);
    const auto copy = NewStore("copy.db");
    EXPECT_EQ(ImportGroups(*copy, file, false).groups, counted);
    EXPECT_TRUE(GroupStore(*copy).GroupExists("Late"));
}

// What Registry Editor itself writes for the same key: escapes, dword:, a hex value wrapped at its width with
// continuation lines, the default value as @, CRLF line ends, the encodings and headers of both forms.
TEST_F(RegImportTest, WritesTheTextRegistryEditorWrites) {
    const auto store = NewStore("store.db");
    {
        auto games = Root(*store)->createKey("Caf\u00e9");
        // The empty name is the key's default value, which the expected text shows as @ ahead of
        // the named values.
        games->writeValue("", Value::string("\u00a3"
                                            "5"));
        games->writeValue("1", Value::string("c:\\games\\\"doom\".exe"));
        // Nos, Count and Bin are written in an order other than the exported one: the expected
        // text has them sorted by name, as Bin, Count, Nos.
        games->writeValue("Nos", Value::string("1"));
        games->writeValue("Count", Value::dword(42));
        std::string bytes;
        for (int i = 0; i < 30; ++i)
            bytes.push_back(static_cast<char>(i));
        games->writeValue("Bin", test::Typed(ValueType::Binary, bytes));
        // The explicit length 4 keeps the closing NUL as part of the data. The exports must
        // therefore end in 00,00 in the Unicode form and in a single 00 in the ANSI form.
        games->writeValue("Path", test::Typed(ValueType::ExpandString, std::string("%A%\0", 4)));
    }
    // These lines are pure ASCII and the same in both forms, so they are shared. The prefix
    // "Bin"=hex: takes 10 columns and each byte with its comma 3: after 22 bytes the line is at 76
    // and goes on, after 23 it is at 79 and breaks, leaving 7 of the 30 bytes for the next line.
    const std::string values = "\"1\"=\"c:\\\\games\\\\\\\"doom\\\".exe\"\r\n"
                               "\"Bin\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,\\\r\n"
                               "  17,18,19,1a,1b,1c,1d\r\n"
                               "\"Count\"=dword:0000002a\r\n"
                               "\"Nos\"=\"1\"\r\n";

    // The root key gets its own line although it holds no values. Path is kept out of the shared
    // lines because hex(2) data is text, written here as two bytes per character.
    const std::string unicodeText = "Windows Registry Editor Version 5.00\r\n\r\n"
                                    "[HKEY_CURRENT_USER\\Software\\PLW]\r\n\r\n"
                                    "[HKEY_CURRENT_USER\\Software\\PLW\\Caf\u00e9]\r\n"
                                    "@=\"\u00a3"
                                    "5\"\r\n" +
                                    values + "\"Path\"=hex(2):25,00,41,00,25,00,00,00\r\n\r\n";
    std::u16string units;
    for (std::size_t i = 0; i < unicodeText.size(); ++i) {
        // The text is ASCII apart from é and £, each two UTF-8 bytes for one unit below U+0100.
        const auto byte = static_cast<unsigned char>(unicodeText[i]);
        // The increment inside the expression consumes the second byte of a pair. For é, bytes C3
        // A9, this gives (0x03 << 6) | 0x29 = 0xE9. A character of three or more UTF-8 bytes in
        // the expected text would be decoded wrongly.
        units.push_back(byte < 0x80 ? byte : static_cast<char16_t>(((byte & 0x1F) << 6) | (unicodeText[++i] & 0x3F)));
    }
    EXPECT_EQ(ExportGroups(*store, RegFormat::Unicode), Utf16File(units));

    // Here é and £ are the single Windows-1252 bytes E9 and A3. The literal is split after \xA3
    // because a hex escape takes in every hex digit that follows, so the 5 would become part of
    // it.
    const std::string ansiText = "REGEDIT4\r\n\r\n"
                                 "[HKEY_CURRENT_USER\\Software\\PLW]\r\n\r\n"
                                 "[HKEY_CURRENT_USER\\Software\\PLW\\Caf\xE9]\r\n"
                                 "@=\"\xA3"
                                 "5\"\r\n" +
                                 values + "\"Path\"=hex(2):25,41,25,00\r\n\r\n";
    EXPECT_EQ(ExportGroups(*store, RegFormat::Ansi), ByteFile(ansiText));
}

TEST_F(RegImportTest, RefusesToExportWhatTheFormCannotCarry) {
    struct Case {
        const char* name;
        RegFormat format;
        void (*fill)(Key& root);
        const char* message;
        bool notUtf8 = false; // stores bytes that are not UTF-8
    };
    const Case cases[] = {
        {"a group name outside Windows-1252", RegFormat::Ansi,
         [](Key& root) { root.createKey("\u0100rt")->writeValue("Nos", Value::string("0")); },
         "cannot export the key \"HKEY_CURRENT_USER\\Software\\PLW\\\u0100rt\": its name holds \"\u0100\" (U+0100), "
         "which Windows-1252 cannot hold"},
        {"data outside Windows-1252", RegFormat::Ansi,
         [](Key& root) { root.createKey("G")->writeValue("1", Value::string("\xE2\x82\xAC and \u4E2D")); },
         "cannot export the value \"1\" of the key \"HKEY_CURRENT_USER\\Software\\PLW\\G\": its data holds \"\u4E2D\""},
        {"a key named ..", RegFormat::Unicode, [](Key& root) { root.createKey("..")->writeValue("", Value::dword(1)); },
         "a key named \"..\" could not be imported back safely"},
        {"a value name with a line break, in REGEDIT4", RegFormat::Ansi,
         [](Key& root) { root.createKey("G")->writeValue("a\nb", Value::dword(1)); },
         "its name holds a line break, which a REGEDIT4 file cannot hold there; export in the Unicode form instead"},
        {"string data that is not UTF-8", RegFormat::Unicode,
         [](Key& root) { root.createKey("G")->writeValue("1", Value::string("\xFF")); },
         "its data is not valid UTF-8 text", true},
        {"a value larger than an import takes", RegFormat::Unicode,
         [](Key& root) {
             root.createKey("G")->writeValue(
                 "Blob", Value{ValueType::Binary, std::vector<std::uint8_t>(kMaxRegValueBytes + 1)});
         },
         "cannot export the value \"Blob\" of the key \"HKEY_CURRENT_USER\\Software\\PLW\\G\": its data is larger than "
         "4194304 bytes, the most an import takes back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The registry keeps text as UTF-16: data that is not UTF-8 cannot be stored there to begin with.
        if (c.notUtf8 && !test::TempStore::KeepsBytesThatAreNotUtf8())
            continue;
        const auto store = NewStore(std::string(c.name) + ".db");
        c.fill(*Root(*store));
        try {
            ExportGroups(*store, c.format);
            ADD_FAILURE() << "the store was exported";
        } catch (const RegFileError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
}

// The largest value an import takes, of every character that is escaped, goes out and comes back whole: what
// export writes, import reads.
TEST_F(RegImportTest, TheLargestValueGoesOutAndComesBackInBothForms) {
    const auto source = NewStore("source.db");
    {
        auto key = Root(*source)->createKey("G");
        key->writeValue(std::string(kMaxValueNameLength, 'n'), Value::string(std::string(kMaxRegValueBytes - 1, '\\')));
        key->writeValue("Blob", Value{ValueType::Binary, std::vector<std::uint8_t>(kMaxRegValueBytes, 0xAB)});
    }
    for (const RegFormat format : {RegFormat::Unicode, RegFormat::Ansi}) {
        SCOPED_TRACE(format == RegFormat::Unicode ? "Unicode" : "REGEDIT4");
        const auto target = NewStore(format == RegFormat::Unicode ? "unicode.db" : "ansi.db");
        ImportGroups(*target, ExportGroups(*source, format), false);
        EXPECT_EQ(Dump(*Root(*target)), Dump(*Root(*source)));
    }
}

// A value name may hold a line break (regedit writes and reads one as \n or \r): the Unicode form carries it there,
// so a store exported and imported comes back whole.
TEST_F(RegImportTest, AValueNameWithALineBreakGoesOutEscapedAndComesBackWhole) {
    const auto source = NewStore("source.db");
    {
        auto notes = Root(*source)->createKey("Notes");
        notes->writeValue("a\nb", Value::string("x"));
        notes->writeValue("c\rd", Value::string("y"));
        notes->writeValue("e\r\nf \\ \"q\"", Value::dword(7));
    }
    const auto file = ExportGroups(*source, RegFormat::Unicode);
    EXPECT_EQ(file, Utf16File(u"Windows Registry Editor Version 5.00\r\n\r\n"
                              u"[HKEY_CURRENT_USER\\Software\\PLW]\r\n\r\n"
                              u"[HKEY_CURRENT_USER\\Software\\PLW\\Notes]\r\n"
                              u"\"a\\nb\"=\"x\"\r\n"
                              u"\"c\\rd\"=\"y\"\r\n"
                              u"\"e\\r\\nf \\\\ \\\"q\\\"\"=dword:00000007\r\n\r\n"));

    const auto target = NewStore("target.db");
    ImportGroups(*target, file, false);
    EXPECT_EQ(Dump(*Root(*target)), Dump(*Root(*source)));
}

// regedit's own escaping is \\ for a backslash, so "c:\new" is a line break to it. Nothing but a program path belongs
// in a group's entry, and none holds a line break: such an entry is refused, any other value takes the line break.
TEST_F(RegImportTest, AnEntryWrittenWithSingleBackslashesIsRefusedAndOtherValuesTakeTheLineBreak) {
    const std::string header = "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\PLW\\Games]\r\n";
    const auto store = NewStore("store.db");
    try {
        // The good Nos value comes before the refused entry, so an import that wrote line by line
        // would leave it behind.
        ImportGroups(*store, ByteFile(header + "\"Nos\"=\"1\"\r\n\"1\"=\"c:\\new.exe\"\r\n"), false);
        ADD_FAILURE() << "the entry was taken";
    } catch (const RegFileError& error) {
        EXPECT_STREQ(error.what(),
                     "line 4: the entry \"1\" of the group \"Games\" would hold a line break (written \\n "
                     "or \\r), which no program path has; write \\\\ for each backslash in a path, as in "
                     "\"c:\\\\new\\\\app.exe\"");
    }
    // Root() itself creates the root key, so an untouched store dumps as one entry with an empty
    // path and no values.
    EXPECT_EQ(Dump(*Root(*store)), (test::TreeDump{{"", {}}})) << "nothing was written";

    // In the file the first path has doubled backslashes and is read as c:\new.exe. The other two
    // values hold the escapes \n and \r: one under a name that is not an entry's, the other under
    // the name "1" but in a subkey of the group.
    ImportGroups(*store,
                 ByteFile(header + "\"1\"=\"c:\\\\new.exe\"\r\n\"Notes\"=\"two\\nlines\"\r\n"
                                   "[HKEY_CURRENT_USER\\Software\\PLW\\Games\\Sub]\r\n\"1\"=\"a\\rb\"\r\n"),
                 false);
    const auto after = Dump(*Root(*store));
    EXPECT_EQ(after.at("\\Games").at("1"), Value::string("c:\\new.exe"));
    EXPECT_EQ(after.at("\\Games").at("Notes"), Value::string("two\nlines"));
    EXPECT_EQ(after.at("\\Games\\Sub").at("1"), Value::string("a\rb")) << "not a group's entry";
}

// Registry Editor counts the wrapping column in UTF-16 units, so a name of characters beyond U+FFFF wraps sooner.
TEST_F(RegImportTest, WrapsHexDataAtTheColumnCountedInUtf16Units) {
    const auto store = NewStore("store.db");
    std::string bytes;
    for (int i = 0; i < 40; ++i)
        bytes.push_back(static_cast<char>(i));
    std::string name;
    // One such character is two UTF-16 units but four UTF-8 bytes, so counting code points, bytes
    // or units gives three different columns: 17, 47 or 27 for the prefix.
    for (int i = 0; i < 10; ++i)
        name += "\U0001F600";
    Root(*store)->createKey("G")->writeValue(name, test::Typed(ValueType::Binary, bytes));
    const auto file = ExportGroups(*store, RegFormat::Unicode);
    // Skips the two bytes of the byte-order mark and reads the rest as units in the machine's own
    // byte order, which matches the file on a little-endian host.
    const std::u16string text(reinterpret_cast<const char16_t*>(file.data() + 2), (file.size() - 2) / 2);
    // The prefix "name"=hex: is 27 units, so 17 bytes reach column 78, past the 77 at which a line breaks.
    std::u16string expected = u"\"";
    for (int i = 0; i < 10; ++i)
        expected += u"\U0001F600";
    expected += u"\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,\\\r\n"
                u"  11,12,13,14,15,16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27\r\n";
    EXPECT_NE(text.find(expected), std::u16string::npos);
}

// Each file starts with good changes and goes wrong later, so an importer that wrote as it read would be caught.
TEST_F(RegImportTest, AFaultyFileLeavesTheStoreUntouched) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
    };
    // Deletes a group that FillFixture creates and adds one it does not, so carrying out either
    // step would show in the dump.
    const std::u16string good = u"Windows Registry Editor Version 5.00\r\n\r\n"
                                u"[-HKEY_CURRENT_USER\\Software\\PLW\\Games]\r\n"
                                u"[HKEY_CURRENT_USER\\Software\\PLW\\New]\r\n\"1\"=\"x\"\r\n";
    const Case cases[] = {
        {"another root key", Utf16File(good + u"[HKEY_CURRENT_USER\\Software\\Other]\r\n")},
        {"a path climbing with ..", Utf16File(good + u"[HKEY_CURRENT_USER\\Software\\PLW\\..\\..\\Other]\r\n")},
        {"a bad header", ByteFile("REGEDIT 4\r\n\r\n[HKEY_CURRENT_USER\\Software\\PLW\\New]\r\n")},
        {"an unterminated string", Utf16File(good + u"\"2\"=\"y\r\n")},
        {"a bad dword", Utf16File(good + u"\"2\"=dword:-1\r\n")},
        {"a truncated UTF-16 file",
         [&good] {
             // The text itself is complete and correct; dropping the last byte leaves half a
             // UTF-16 unit, so the odd length is the one thing wrong with the file.
             auto file = Utf16File(good + u"\"2\"=\"y\"\r\n");
             file.pop_back();
             return file;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto store = NewStore(std::string(c.name) + ".db");
        test::FillFixture(*Root(*store));
        const auto before = Dump(*Root(*store));
        // Replacing is allowed here, so groups that exist already cannot be the reason for the
        // refusal.
        EXPECT_THROW(ImportGroups(*store, c.file, true), RegFileError);
        EXPECT_EQ(Dump(*Root(*store)), before);
    }
}

TEST_F(RegImportTest, NamesTheGroupsThatExistAndWritesNothingUnlessToldToReplace) {
    const auto store = NewStore("store.db");
    {
        auto games = Root(*store)->createKey("Games");
        games->writeValue("1", Value::string("old"));
        games->writeValue("3", Value::string("only in the store"));
        Root(*store)->createKey("Tools")->createKey("Sub")->writeValue("x", Value::dword(1));
        Root(*store)->createKey("Kept")->writeValue("1", Value::string("kept"));
    }
    const auto file = Utf16File(u"Windows Registry Editor Version 5.00\r\n\r\n"
                                u"[HKEY_CURRENT_USER\\Software\\PLW\\Fresh]\r\n\"1\"=\"fresh\"\r\n"
                                u"[HKEY_CURRENT_USER\\Software\\PLW\\games]\r\n\"1\"=\"new\"\r\n\"Nos\"=\"1\"\r\n"
                                u"[HKEY_CURRENT_USER\\Software\\PLW\\TOOLS\\Other]\r\n");
    const auto before = Dump(*Root(*store));
    try {
        ImportGroups(*store, file, false);
        ADD_FAILURE() << "the groups were replaced";
    } catch (const GroupsExistError& error) {
        EXPECT_THAT(error.groups(), ElementsAre("games", "TOOLS"));
        EXPECT_EQ(error.count(), 2u);
        EXPECT_STREQ(error.what(), "the groups \"games\", \"TOOLS\" exist already; nothing was imported");
    }
    EXPECT_EQ(Dump(*Root(*store)), before) << "not even the new group is written";

    ImportGroups(*store, file, true);
    const auto after = Dump(*Root(*store));
    EXPECT_EQ(after.count("\\Games"), 0u) << "replaced by the file's group, under the file's spelling";
    EXPECT_EQ(after.at("\\games"),
              (std::map<std::string, Value>{{"1", Value::string("new")}, {"Nos", Value::string("1")}}))
        << "replaced whole: the value only the store had is gone";
    EXPECT_EQ(after.count("\\Tools\\Sub"), 0u);
    EXPECT_EQ(after.count("\\TOOLS\\Other"), 1u);
    EXPECT_EQ(after.at("\\Fresh").at("1"), Value::string("fresh"));
    EXPECT_EQ(after.at("\\Kept"), before.at("\\Kept"));
}

TEST_F(RegImportTest, ImportsAFileWrittenByHand) {
    const auto store = NewStore("store.db");
    {
        auto root = Root(*store);
        root->createKey("Stale")->createKey("Sub")->writeValue("1", Value::string("gone"));
        root->createKey("Kept")->writeValue("1", Value::string("kept"));
    }
    const auto outcome = ImportGroups(*store, Utf16File(test::kHandWrittenFile), false);
    EXPECT_EQ(outcome.groups, 1u);
    EXPECT_EQ(outcome.deleted, 1u);
    const test::TreeDump expected = {
        {"", {}},
        {"\\Games",
         {{"", Value::string("default \"text\"")},
          {"1", Value::string("c:\\games\\doom.exe")},
          {"Nos", Value::string("1")},
          {"Flags", Value::dword(42)},
          {"Path", test::Typed(ValueType::ExpandString, std::string("%PATH%\\a.exe\0", 13))}}},
        {"\\Kept", {{"1", Value::string("kept")}}},
    };
    EXPECT_EQ(Dump(*Root(*store)), expected);
}

TEST_F(RegImportTest, CarriesOutTheDeletionsAFileAsks) {
    const auto store = NewStore("store.db");
    {
        auto root = Root(*store);
        root->writeValue("", Value::string("root"));
        auto games = root->createKey("Games");
        games->writeValue("1", Value::string("doom"));
        games->writeValue("Old", Value::string("stale"));
        root->createKey("Stale")->createKey("Sub")->createKey("Deeper")->writeValue("x", Value::dword(1));
        root->createKey("Kept")->writeValue("1", Value::string("kept"));
    }
    // Only deletions and a bare key line: they edit groups in place, so no --replace is needed.
    const auto edited =
        ImportGroups(*store,
                     ByteFile("REGEDIT4\r\n\r\n"
                              "[HKEY_CURRENT_USER\\Software\\PLW\\Games]\r\n\"old\"=-\r\n\"Missing\"=-\r\n"
                              "[-HKEY_CURRENT_USER\\Software\\PLW\\Stale]\r\n"
                              "[-HKEY_CURRENT_USER\\Software\\PLW\\Never There]\r\n"),
                     false);
    auto after = Dump(*Root(*store));
    EXPECT_EQ(after.at("\\Games"), (std::map<std::string, Value>{{"1", Value::string("doom")}}));
    EXPECT_EQ(after.count("\\Stale"), 0u);
    EXPECT_EQ(after.count("\\Stale\\Sub"), 0u);
    EXPECT_EQ(after.count("\\Kept"), 1u);
    EXPECT_EQ(edited.groups, 0u);
    EXPECT_TRUE(edited.deletesGroups);
    EXPECT_EQ(edited.deleted, 1u) << "the group that was not there is not counted";

    // Deleting the root key empties it; the root itself stays, as the store needs it.
    const auto emptied = ImportGroups(*store, ByteFile("REGEDIT4\r\n[-HKEY_CURRENT_USER\\Software\\PLW]\r\n"), false);
    EXPECT_EQ(Dump(*Root(*store)), (test::TreeDump{{"", {}}}));
    EXPECT_EQ(emptied.deleted, 2u);

    // A group deleted and then written again is deleted, and imported afresh: the counts add up to the store.
    Root(*store)->createKey("Games")->writeValue("1", Value::string("doom"));
    Root(*store)->createKey("Other")->writeValue("1", Value::string("x"));
    const auto rewritten = ImportGroups(*store,
                                        ByteFile("REGEDIT4\r\n[-HKEY_CURRENT_USER\\Software\\PLW]\r\n"
                                                 "[HKEY_CURRENT_USER\\Software\\PLW\\GAMES]\r\n\"1\"=\"quake\"\r\n"),
                                        true);
    EXPECT_EQ(rewritten.groups, 1u);
    EXPECT_EQ(rewritten.deleted, 2u);
    EXPECT_EQ(rewritten.replaced, 0u);
    EXPECT_FALSE(
        ImportGroups(*store, ByteFile("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\PLW\\New]\r\n"), false).deletesGroups)
        << "a file without [-group] lines deletes no group";
}

// Names compare as the store compares them: "Games" and "games" in one file are one group, written once, counted
// once, replaced once. Whatever a file does, the store afterwards holds what it held before, less the groups deleted
// and replaced, plus the groups imported.
TEST_F(RegImportTest, TheCountsAlwaysMatchTheStore) {
    const std::string head = "REGEDIT4\r\n";
    const auto section = [](const std::string& name) { return "[HKEY_CURRENT_USER\\Software\\PLW\\" + name + "]\r\n"; };
    const auto deletion = [](const std::string& name) {
        return "[-HKEY_CURRENT_USER\\Software\\PLW" + (name.empty() ? "" : "\\" + name) + "]\r\n";
    };
    const struct {
        const char* what;
        std::vector<std::string> before; // the groups in the store
        std::string file;
        bool replace;
        std::size_t groups, replaced, deleted;
        std::vector<std::string> after;
    } rows[] = {
        {"one group in two cases",
         {},
         section("Games") + "\"1\"=\"a\"\r\n" + section("games") + "\"2\"=\"b\"\r\n",
         false,
         1,
         0,
         0,
         {"Games"}},
        {"three cases, apart",
         {"Tools"},
         section("Games") + "\"1\"=\"a\"\r\n" + section("Other") + "\"1\"=\"o\"\r\n" + section("GAMES\\Sub") +
             section("gAMES") + "\"2\"=\"b\"\r\n",
         false,
         2,
         0,
         0,
         {"Games", "Other", "Tools"}},
        {"a group there, in two cases",
         {"GAMES", "Tools"},
         section("Games") + "\"1\"=\"a\"\r\n" + section("games") + "\"2\"=\"b\"\r\n",
         true,
         1,
         1,
         0,
         {"Games", "Tools"}},
        {"a bare section makes a group", {}, section("Empty"), false, 1, 0, 0, {"Empty"}},
        {"a bare section of a group there edits it",
         {"Games"},
         section("games") + "\"x\"=-\r\n",
         false,
         0,
         0,
         0,
         {"Games"}},
        {"written, then deleted", {}, section("Games") + "\"1\"=\"a\"\r\n" + deletion("games"), false, 0, 0, 0, {}},
        {"deleted, then written",
         {"Games"},
         deletion("Games") + section("GAMES") + "\"1\"=\"a\"\r\n",
         false,
         1,
         0,
         1,
         {"GAMES"}},
        {"written, deleted, written again",
         {},
         section("Games") + "\"1\"=\"a\"\r\n" + deletion("Games") + section("games") + "\"1\"=\"b\"\r\n",
         false,
         1,
         0,
         0,
         {"games"}},
        {"the root emptied half-way",
         {"Old", "Older"},
         section("First") + "\"1\"=\"a\"\r\n" + deletion("") + section("Second") + "\"1\"=\"b\"\r\n",
         false,
         1,
         0,
         2,
         {"Second"}},
        {"replaced, then deleted",
         {"Games"},
         section("Games") + "\"1\"=\"a\"\r\n" + deletion("Games"),
         true,
         0,
         1,
         0,
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const auto store = NewStore(std::string(row.what) + ".db");
        for (const auto& name : row.before)
            Root(*store)->createKey(name)->writeValue("1", Value::string("old"));
        const ImportOutcome outcome = ImportGroups(*store, ByteFile(head + row.file), row.replace);
        EXPECT_EQ(outcome.groups, row.groups);
        EXPECT_EQ(outcome.replaced, row.replaced);
        EXPECT_EQ(outcome.deleted, row.deleted);
        const auto after = Root(*store)->subkeyNames();
        EXPECT_EQ(after, row.after);
        EXPECT_EQ(after.size(), row.before.size() - outcome.deleted - outcome.replaced + outcome.groups);
    }

    // Without --replace, a group there is named once, however many cases the file writes it in.
    const auto store = NewStore("store.db");
    Root(*store)->createKey("GAMES")->writeValue("1", Value::string("old"));
    try {
        ImportGroups(*store,
                     ByteFile(head + section("Games") + "\"1\"=\"a\"\r\n" + section("games") + "\"2\"=\"b\"\r\n"),
                     false);
        ADD_FAILURE() << "imported";
    } catch (const GroupsExistError& error) {
        EXPECT_STREQ(error.what(), "the group \"Games\" exists already; nothing was imported");
    }
    EXPECT_EQ(Root(*store)->openKey("Games")->readValue("1"), Value::string("old"));
}

// A refusal names the first groups that exist, and how many more.
TEST_F(RegImportTest, ARefusalOfManyGroupsNamesTheFirstTenAndCountsTheRest) {
    const auto store = NewStore("store.db");
    std::string file = "REGEDIT4\r\n";
    for (int i = 0; i < 25; ++i) {
        const std::string name = "G" + std::to_string(100 + i);
        Root(*store)->createKey(name)->writeValue("1", Value::string("old"));
        file += "[HKEY_CURRENT_USER\\Software\\PLW\\" + name + "]\r\n\"1\"=\"new\"\r\n";
    }
    try {
        ImportGroups(*store, ByteFile(file), false);
        ADD_FAILURE() << "imported";
    } catch (const GroupsExistError& error) {
        EXPECT_EQ(error.count(), 25u);
        EXPECT_EQ(error.groups().size(), 10u);
        EXPECT_THAT(error.what(), HasSubstr("\"G108\", \"G109\" and 15 more exist already; nothing was imported"));
    }
}

// The first pass decides what the second writes over: a file changed between them (written to meanwhile, say) is
// refused, and the store is left as it was.
TEST_F(RegImportTest, AFileThatChangesBetweenThePassesIsRefusedWhole) {
    const auto store = NewStore("store.db");
    Root(*store)->createKey("Games")->writeValue("1", Value::string("old"));
    const auto before = Dump(*Root(*store));
    const std::vector<std::uint8_t> first =
        ByteFile("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\PLW\\New]\r\n\"1\"=\"a\"\r\n");
    const std::vector<std::uint8_t> second =
        ByteFile("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\PLW\\Games]\r\n\"1\"=\"b\"\r\n");
    int opened = 0;
    try {
        ImportRegFile(
            *store, [&] { return MemorySource(opened++ == 0 ? first : second); }, false);
        ADD_FAILURE() << "imported";
    } catch (const RegFileError& error) {
        EXPECT_STREQ(error.what(), "the file changed while it was being imported");
    }
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(Dump(*Root(*store)), before) << "not even the first pass's erasures are kept";
}

TEST_F(RegImportTest, AStoreFailurePartWayUndoesTheWholeImport) {
    const auto store = NewStore("store.db");
    {
        auto games = Root(*store)->createKey("Games");
        games->writeValue("1", Value::string("old"));
    }
    const auto before = Dump(*Root(*store));
    // The third value written fails, as a full disk would part-way through an import.
    test::FaultyHive failing(*store);
    failing.faults = {{test::Call::WriteValue, std::nullopt, 2, KeyStatus::IoError, "disk full"}};
    EXPECT_THROW(ImportGroups(failing,
                              ByteFile("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\PLW\\Games]\r\n\"1\"=\"new\"\r\n"
                                       "[HKEY_CURRENT_USER\\Software\\PLW\\More]\r\n\"1\"=\"a\"\r\n\"2\"=\"b\"\r\n"),
                              true),
                 KeyStoreError);
    EXPECT_EQ(Dump(*Root(*store)), before) << "the erased group and the values written before the failure are back";
}

} // namespace
} // namespace runbolt
