// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt-groups as a person uses it: what each command prints, its exit status and its messages, over each
// platform's store (what only the store file or POSIX has is in GroupsCommandTest_posix.cpp, Windows' own in _win).
#include "GroupsCommandFixture.h"
#include "regfile/RegFile.h"
#include "text/GroupOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace runbolt::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

TEST_F(GroupsCommandTest, ListsTheGroupsAsTheGroupsWindowOrdersThem) {
    // The groups are written out of order and in mixed case, so the printed order has to come from
    // the sort and not from the order of writing. Case does not count: Zed follows gamma, though
    // its capital Z (0x5A) is a smaller byte than the small b of beta (0x62).
    for (const char* name : {"gamma", "beta", "Alpha", "\u00e9t\u00e9", "Zed", "\u00c9cole"})
        Group(name, {"x"});
    const auto outcome = Run({"list"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "Alpha\nbeta\n\u00c9cole\n\u00e9t\u00e9\ngamma\nZed\n");
    EXPECT_THAT(outcome.err, IsEmpty());
}

// The fixture's store starts with no groups. Having nothing to list is a success with status 0,
// unlike asking show for a group that is not there, which is status 1.
TEST_F(GroupsCommandTest, ListsNothingForAnEmptyStore) {
    const auto outcome = Run({"list"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, IsEmpty());
}

TEST_F(GroupsCommandTest, ShowsAGroupAsTheGroupsWindowReadsIt) {
    // The empty second entry is stored, so show prints it as an empty line. That differs from an
    // entry with no value at all, which the groups below lead to.
    Group("Games", {"c:\\games\\doom.exe", "", "/usr/games/tetris"});
    auto groups = store_.Groups();
    // The count in Nos decides how many lines are printed, not the values found. With a count of 4
    // and values at 1 and 3, positions 2 and 4 print as "Error", the text a missing entry reads
    // as.
    groups.WriteEntry("Gaps", "1", "first");
    groups.WriteEntry("Gaps", "3", "third");
    groups.WriteEntry("Gaps", "Nos", "4");
    // A count that is no integer fails the whole command with nothing on standard output. A group
    // without Nos takes the same path: the missing value reads as "Error", and that word is then
    // what the message calls invalid.
    groups.WriteEntry("Bad count", "Nos", "abc");
    groups.WriteEntry("No count", "1", "x");
    groups.WriteEntry("Zero", "Nos", "0");
    // The count is read with leading blanks skipped and "$" as the mark of a hexadecimal number,
    // so " $2" is 2 and both entries are listed.
    groups.WriteEntry("Hex", "Nos", " $2");
    groups.WriteEntry("Hex", "1", "a");
    groups.WriteEntry("Hex", "2", "b");
    // Written through the hive, as WriteEntry stores text and this Nos must be a number by type.
    // The value 1 would be a fine count as text, so the failure expected below is about the type
    // of the value alone.
    store_.hive->createKey("Software\\PLW\\Number")->writeValue("Nos", Value::dword(1));

    struct Case {
        const char* name;
        int status;
        std::string out;
        std::string err;
    };
    // "GAMES" finds the group stored as "Games", since names are looked up without regard to case.
    // Output and message are compared whole, so a failure must leave standard output empty and a
    // success must leave standard error empty.
    const Case cases[] = {
        {"Games", 0, "c:\\games\\doom.exe\n\n/usr/games/tetris\n", ""},
        {"GAMES", 0, "c:\\games\\doom.exe\n\n/usr/games/tetris\n", ""},
        {"Gaps", 0, "first\nError\nthird\nError\n", ""},
        {"Bad count", 1, "", "runbolt-groups: 'abc' is not a valid integer value\n"},
        {"No count", 1, "", "runbolt-groups: 'Error' is not a valid integer value\n"},
        {"Zero", 0, "", ""},
        {"Hex", 0, "a\nb\n", ""},
        {"Number", 1, "", "runbolt-groups: Invalid data type for 'Nos'\n"},
        {"Missing", 1, "", "runbolt-groups: there is no group named \"Missing\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto outcome = Run({"show", c.name});
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
}

// A name or path holding an escape sequence or a direction control must not reach the terminal; plain text, in any
// script, stays byte for byte.
TEST_F(GroupsCommandTest, ListAndShowPrintControlCharactersAsEscapes) {
    struct Case {
        std::string stored;
        std::string printed;
    };
    const Case cases[] = {
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {"two\nlines\r", "two\\x0alines\\x0d"},
        {"tab\there\x7f", "tab\\x09here\\x7f"},
        {"c1 \u009b31m", "c1 \\u009b31m"},
        // Raw, the PDI and the override would reverse the rest of the terminal's line.
        {"Evil\u2069\u202e", "Evil\\u2069\\u202e"},
        {"marks \u061c\u200e\u200f, embeddings \u202a\u202b\u202c\u202d, isolates \u2066\u2067\u2068",
         "marks \\u061c\\u200e\\u200f, embeddings \\u202a\\u202b\\u202c\\u202d, isolates \\u2066\\u2067\\u2068"},
        {"Hebrew \u05e9\u05dc\u05d5\u05dd stays", "Hebrew \u05e9\u05dc\u05d5\u05dd stays"},
        {"not utf-8 \xe9\xff", "not utf-8 \\xe9\\xff"},
        {"plain \u00e9t\u00e9 \U0001F600 ~", "plain \u00e9t\u00e9 \U0001F600 ~"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        // The registry keeps names as UTF-16, which bytes that are not UTF-8 cannot be stored in to begin with.
        if (!TempStore::KeepsBytesThatAreNotUtf8() && c.stored.find("\xff") != std::string::npos)
            continue;
        auto groups = store_.Groups();
        // The text goes into both the name and the entry, so one row checks list, which prints
        // names, and show, which prints entries. The path's own backslashes must come out single:
        // they are not escaped, or ordinary Windows paths would be hard to read.
        groups.WriteEntry(c.stored, "1", "c:\\games\\" + c.stored + ".exe");
        groups.WriteEntry(c.stored, "Nos", "1");
        EXPECT_EQ(Run({"show", c.stored}).out, "c:\\games\\" + c.printed + ".exe\n") << "backslashes are kept";
        EXPECT_EQ(Run({"list"}).out, c.printed + "\n");
        // The list check above expects exactly one name, so the group has to go before the next
        // row adds its own.
        groups.EraseGroup(c.stored);
    }
    // Neither name is stored, so these go through the error message. It quotes the name from the
    // command line, which needs the same escaping on standard error as stored names do on standard
    // output.
    for (const auto& [name, printed] : {std::pair{"\x1b[31mred", "\\x1b[31mred"}, {"Caf\xe9", "Caf\\xe9"}}) {
        // On Windows the command's words come as UTF-16 and reach it as UTF-8, so no name that is not can be asked
        // for there; the registry store refuses one as no key name it could look up.
        if (!TempStore::KeepsBytesThatAreNotUtf8() && std::string(name) == "Caf\xe9")
            continue;
        const auto missing = Run({"show", name});
        EXPECT_EQ(missing.status, 1);
        EXPECT_EQ(missing.err, "runbolt-groups: there is no group named \"" + std::string(printed) + "\"\n");
    }
}

TEST_F(GroupsCommandTest, ShowsEveryLineOfTheCountUpToTheBoundAndSaysWhereItStopped) {
    auto groups = store_.Groups();
    groups.WriteEntry("Many", "1", "one");
    // One entry and a count of 300 give 300 lines: "one" and then 299 times "Error", which is what
    // the loop from 1 to 299 builds. A wide gap between the count and the entries found is no
    // error by itself.
    groups.WriteEntry("Many", "Nos", "300");
    groups.WriteEntry("Huge", "1", "one");
    groups.WriteEntry("Huge", "2", "two");
    // This count still fits a signed 32-bit integer, whose largest value is 2147483647. It is
    // therefore read as a valid number and meets the bound on lines, not the message for an
    // invalid count.
    groups.WriteEntry("Huge", "Nos", "2000000000");

    const auto many = Run({"show", "Many"});
    EXPECT_EQ(many.status, 0);
    std::string expected = "one\n";
    for (int i = 1; i < 300; ++i)
        expected += "Error\n";
    EXPECT_EQ(many.out, expected) << "a count the bound does not reach is listed whole";
    EXPECT_THAT(many.err, IsEmpty());

    const auto huge = Run({"show", "Huge"});
    // The lines up to the bound are printed even though the command ends with status 1, so a
    // script can tell a shortened list from a whole one.
    EXPECT_EQ(huge.status, 1);
    expected = "one\ntwo\n";
    // Two entries are found, so "Error" fills positions 3 to kMaxGroupLines. The length follows
    // the constant, while the message below spells out 100000, so the two expectations agree only
    // while the constant has that value.
    for (int i = 2; i < kMaxGroupLines; ++i)
        expected += "Error\n";
    EXPECT_EQ(huge.out, expected);
    EXPECT_EQ(huge.err, "runbolt-groups: the group \"Huge\" says it holds 2000000000 entries; the list stops after "
                        "the first 100000, and only 2 of them were found\n");
}

// create, rename and delete refuse what the windows refuse, each with a message of the command's own and status 1;
// a command line of the wrong shape is status 2.
TEST_F(GroupsCommandTest, CreateRenameAndDeleteDecideAsTheWindowsDo) {
    // One character more than the 255 a name may have, so it is the shortest name that create and
    // delete must refuse for its length.
    const std::string tooLong(256, 'n');
    // The store holds just "Games" before each row runs, so a listed value of "Games\n" after a
    // refusal shows that nothing was written. After "--" a word with a leading dash is a name and
    // no option. A rename may change the case alone, "games" to "GAMES", while create refuses
    // "games" as taken. delete goes on past a name it cannot delete: "Missing", "Games" still
    // deletes Games, then ends with status 1.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out, err;
        std::string listed; // the groups afterwards, as list prints them
    } rows[] = {
        {{"create", "Tools", "c:\\a.exe", "/usr/bin/vi"},
         0,
         "Created the group \"Tools\" with 2 programs\n",
         "",
         "Games\nTools\n"},
        {{"create", "-Dash", "a", "b"},
         2,
         "",
         "runbolt-groups: unknown option '-Dash'\nTry 'runbolt-groups --help' for more.\n",
         "Games\n"},
        {{"create", "--", "-Dash", "a", "b"}, 0, "Created the group \"-Dash\" with 2 programs\n", "", "-Dash\nGames\n"},
        {{"create", "games", "a", "b"},
         1,
         "",
         "runbolt-groups: cannot create the group \"games\": a group with this name already exists\n",
         "Games\n"},
        {{"create", "Tools", "a"},
         1,
         "",
         "runbolt-groups: cannot create the group \"Tools\": a group holds two programs or more\n",
         "Games\n"},
        {{"create", "Tools"},
         1,
         "",
         "runbolt-groups: cannot create the group \"Tools\": a group holds two programs or more\n",
         "Games\n"},
        {{"create", "", "a", "b"},
         1,
         "",
         "runbolt-groups: cannot create the group \"\": a group name cannot be empty\n",
         "Games\n"},
        {{"create", "Old\\New", "a", "b"},
         1,
         "",
         "runbolt-groups: cannot create the group \"Old\\New\": a group name cannot contain \"\\\"\n",
         "Games\n"},
        {{"create", tooLong, "a", "b"},
         1,
         "",
         "runbolt-groups: cannot create the group \"" + tooLong +
             "\": a group name cannot be longer than 255 characters\n",
         "Games\n"},
        {{"create", "Old\nNew", "a", "b"},
         1,
         "",
         "runbolt-groups: cannot create the group \"Old\\x0aNew\": a group name cannot contain a line break\n",
         "Games\n"},
        {{"create", ".", "a", "b"},
         1,
         "",
         "runbolt-groups: cannot create the group \".\": a group name cannot be \".\" or \"..\"\n",
         "Games\n"},
        {{"create", "Caf\xE9", "a", "b"},
         1,
         "",
         "runbolt-groups: cannot create the group \"Caf\\xe9\": a group name must be UTF-8 text\n",
         "Games\n"},
        {{"create"},
         2,
         "",
         "runbolt-groups: usage: runbolt-groups create NAME PATH...\nTry 'runbolt-groups --help' for more.\n",
         "Games\n"},

        {{"rename", "Games", "Fun"}, 0, "Renamed the group \"Games\" to \"Fun\"\n", "", "Fun\n"},
        {{"rename", "games", "GAMES"}, 0, "Renamed the group \"games\" to \"GAMES\"\n", "", "GAMES\n"},
        {{"rename", "--", "Games", "-Fun"}, 0, "Renamed the group \"Games\" to \"-Fun\"\n", "", "-Fun\n"},
        {{"rename", "Games", "Games"},
         1,
         "",
         "runbolt-groups: cannot rename the group \"Games\" to \"Games\": that is its name already\n",
         "Games\n"},
        {{"rename", "Games", "Stra\u00dfe"},
         0,
         "Renamed the group \"Games\" to \"Stra\u00dfe\"\n",
         "",
         "Stra\u00dfe\n"},
        {{"rename", "Missing", "Fun"}, 1, "", "runbolt-groups: there is no group named \"Missing\"\n", "Games\n"},
        {{"rename", "Games", "a\\b"},
         1,
         "",
         "runbolt-groups: cannot rename the group \"Games\" to \"a\\b\": a group name cannot contain \"\\\"\n",
         "Games\n"},
        {{"rename", "Games", ""},
         1,
         "",
         "runbolt-groups: cannot rename the group \"Games\" to \"\": a group name cannot be empty\n",
         "Games\n"},
        {{"rename", "Games", ".."},
         1,
         "",
         "runbolt-groups: cannot rename the group \"Games\" to \"..\": a group name cannot be \".\" or \"..\"\n",
         "Games\n"},
        {{"rename", "", "Fun"},
         1,
         "",
         "runbolt-groups: cannot rename the group \"\" to \"Fun\": the name is empty\n",
         "Games\n"},
        {{"rename", "Games"},
         2,
         "",
         "runbolt-groups: usage: runbolt-groups rename OLD NEW\nTry 'runbolt-groups --help' for more.\n",
         "Games\n"},

        {{"delete", "GAMES"}, 0, "Deleted the group \"GAMES\"\n", "", ""},
        {{"delete", "Missing", "Games"},
         1,
         "Deleted the group \"Games\"\n",
         "runbolt-groups: there is no group named \"Missing\"\n",
         ""},
        {{"delete", "--", "-x"}, 1, "", "runbolt-groups: there is no group named \"-x\"\n", "Games\n"},
        {{"delete", tooLong},
         1,
         "",
         "runbolt-groups: cannot delete the group \"" + tooLong +
             "\": the name is longer than 255 characters, which no key name can be\n",
         "Games\n"},
        {{"delete", "", "Games"},
         1,
         "Deleted the group \"Games\"\n",
         "runbolt-groups: cannot delete the group \"\": the name is empty\n",
         ""},
        {{"delete"},
         2,
         "",
         "runbolt-groups: usage: runbolt-groups delete NAME...\nTry 'runbolt-groups --help' for more.\n",
         "Games\n"},
    };
    for (const auto& row : rows) {
        // The row's words joined for the trace. Each is cut to 20 bytes so that the name of 256
        // characters does not flood a failure's output.
        std::string command;
        for (const auto& arg : row.args)
            command += (command.empty() ? "" : " ") + arg.substr(0, 20);
        SCOPED_TRACE(command);
        // The names are collected in full before the first group is erased, so the erasing does
        // not change a list that is still being read. Rows leave different groups behind, such as
        // "Fun" or "-Dash", hence the sweep by list and not by fixed names.
        for (const auto& name : [&] {
                 std::vector<std::string> names;
                 store_.Groups().ListGroups(names);
                 return names;
             }())
            store_.Groups().EraseGroup(name);
        Group("Games", {"c:\\games\\doom.exe", "c:\\games\\quake.exe"});

        const auto outcome = Run(row.args);
        EXPECT_EQ(outcome.status, row.status);
        EXPECT_EQ(outcome.out, row.out);
        EXPECT_EQ(outcome.err, row.err);
        // The store is read back through a second run of the command. This catches a refusal that
        // prints the right message but has already written something.
        EXPECT_EQ(Run({"list"}).out, row.listed);
    }
    // what create wrote is a group as the Create Group window writes it, and a rename keeps it whole
    ASSERT_EQ(Run({"create", "Tools", "c:\\a.exe", "", "/usr/bin/vi"}).status, 0);
    // The empty path counts as a program and keeps its place, so the group holds three entries and
    // shows an empty line in the middle. It was created as "Tools" and is asked for as "tools".
    EXPECT_EQ(Run({"show", "tools"}).out, "c:\\a.exe\n\n/usr/bin/vi\n");
    ASSERT_EQ(Run({"rename", "Tools", "Kit"}).status, 0);
    EXPECT_EQ(Run({"show", "Kit"}).out, "c:\\a.exe\n\n/usr/bin/vi\n");
    // Read straight from the store, past show. The last argument is what ReadEntry gives when the
    // value is missing, so a rename that lost the count would fail here with "Error" in place of
    // "3".
    EXPECT_EQ(store_.Groups().ReadEntry("Kit", "Nos", "Error"), "3");
}

TEST_F(GroupsCommandTest, AddRemoveAndSetChangeAGroupAsEditGroupSavesIt) {
    const std::vector<std::string> three{"/usr/games/a", "/usr/games/b", "/usr/games/c"};
    // Three entries leave room for one removal, as a group holds at least two: removing position 2
    // succeeds, while naming positions 1, 2 and 3 is refused. Position 4 is well formed but past
    // the end, so it is status 1; "x" and "0" can be no position in any group, so they are status
    // 2. The messages repeat the name as typed, "GAMES" in the second row.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out, err;
        std::vector<std::string> after; // the entries of "Games" afterwards
    } rows[] = {
        {{"add", "Games", "/usr/games/d", "/usr/games/e"},
         0,
         "Added 2 programs to the group \"Games\"; it holds 5\n",
         "",
         {"/usr/games/a", "/usr/games/b", "/usr/games/c", "/usr/games/d", "/usr/games/e"}},
        {{"add", "GAMES", "/usr/games/d"},
         0,
         "Added 1 program to the group \"Games\"; it holds 4\n",
         "",
         {"/usr/games/a", "/usr/games/b", "/usr/games/c", "/usr/games/d"}},
        {{"remove", "Games", "2"},
         0,
         "Removed 1 program from the group \"Games\"; it holds 2\n",
         "",
         {"/usr/games/a", "/usr/games/c"}},
        {{"remove", "Games", "3", "1", "3", "2"},
         1,
         "",
         "runbolt-groups: cannot remove from the group \"Games\": a group holds two programs or more\n",
         three},
        {{"remove", "Games", "4"},
         1,
         "",
         "runbolt-groups: cannot remove from the group \"Games\": it has no entry 4; it holds 3\n",
         three},
        {{"remove", "Games", "x"},
         2,
         "",
         "runbolt-groups: a position is a whole number from 1, as show lists the entries: 'x'\n"
         "Try 'runbolt-groups --help' for more.\n",
         three},
        {{"remove", "Games", "0"},
         2,
         "",
         "runbolt-groups: a position is a whole number from 1, as show lists the entries: '0'\n"
         "Try 'runbolt-groups --help' for more.\n",
         three},
        {{"set", "Games", "/bin/x", "/bin/y"}, 0, "Set the group \"Games\" to 2 programs\n", "", {"/bin/x", "/bin/y"}},
        {{"set", "Games", "/bin/x"},
         1,
         "",
         "runbolt-groups: cannot set the group \"Games\": a group holds two programs or more\n",
         three},
        {{"set", "Games"},
         1,
         "",
         "runbolt-groups: cannot set the group \"Games\": a group holds two programs or more\n",
         three},
        {{"add", "Puzzles", "/bin/x"}, 1, "", "runbolt-groups: there is no group named \"Puzzles\"\n", three},
        {{"set", "", "/bin/x", "/bin/y"},
         1,
         "",
         "runbolt-groups: cannot set the group \"\": a group name cannot be empty\n",
         three},
        {{"add", "Games"},
         2,
         "",
         "runbolt-groups: usage: runbolt-groups add NAME PATH...\nTry 'runbolt-groups --help' for more.\n",
         three},
        {{"remove", "Games"},
         2,
         "",
         "runbolt-groups: usage: runbolt-groups remove NAME POSITION...\nTry 'runbolt-groups --help' for more.\n",
         three},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.args));
        auto groups = store_.Groups();
        // Group writes its own entries and the count but removes nothing. Without the erase,
        // entries 4 and 5 from the row that adds two programs would stay in the store and trip the
        // check past the new end.
        groups.EraseGroup("Games");
        Group("Games", three);
        // A value the program never writes, which every change keeps.
        groups.WriteEntry("Games", "Icon", "games.png");
        const auto outcome = Run(row.args);
        EXPECT_EQ(outcome.status, row.status);
        EXPECT_EQ(outcome.out, row.out);
        EXPECT_EQ(outcome.err, row.err);
        // The entries come from the store through ReadGroup and not from the command's output, so
        // a message that claims a change without making it is caught.
        GroupContents contents;
        groups.ReadGroup("Games", contents);
        std::vector<std::string> entries;
        for (const auto& entry : contents.entries)
            entries.push_back(entry.path);
        EXPECT_EQ(entries, row.after);
        EXPECT_EQ(groups.ReadEntry("Games", "Icon", "missing"), "games.png");
        // A lower count alone would hide leftover entries from show. After set has put two
        // programs in place of three, this looks at entry 3, which held /usr/games/c and must be
        // gone.
        EXPECT_EQ(groups.ReadEntry("Games", std::to_string(row.after.size() + 1), "missing"), "missing")
            << "no entry past the new end";
    }

    // A missing entry is kept as an empty line, as Edit Group shows it.
    auto groups = store_.Groups();
    // Entry 2 has no value at all here. Before the change show would print it as "Error";
    // afterwards it prints an empty line, since add reads the whole group and saves it again with
    // the gap as an empty entry. The new program becomes entry 4.
    groups.WriteEntry("Gaps", "1", "/bin/first");
    groups.WriteEntry("Gaps", "3", "/bin/third");
    groups.WriteEntry("Gaps", "Nos", "3");
    EXPECT_EQ(Run({"add", "Gaps", "/bin/fourth"}).status, 0);
    EXPECT_EQ(Run({"show", "Gaps"}).out, "/bin/first\n\n/bin/third\n/bin/fourth\n");
}

// What an export holds, an import gives back: every group, with its values and subkeys, in either form.
TEST_F(GroupsCommandTest, ExportsAndImportsBackUnchanged) {
    GroupsToExport();
    // Taken before the first export, as the measure for the order and spelling of names after both
    // rounds.
    const std::string listed = Run({"list"}).out;

    for (const bool regedit4 : {false, true}) {
        SCOPED_TRACE(regedit4 ? "REGEDIT4" : "Unicode");
        const std::string file = PathIn(regedit4 ? "Sicherung \u00e4lter.reg" : "Sicherung \u65e5\u672c.reg");
        ExpectExport(file, regedit4);

        // With both groups gone, whatever is found afterwards must have come from the file. It
        // also lets the import run without --replace, which it would need if the groups were still
        // there, and it clears what the first round imported before the second begins.
        ASSERT_EQ(Run({"delete", "Games", "Caf\u00e9 \u00a3"}).status, 0);
        const auto imported = Run({"import", file});
        EXPECT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(imported.out, "Imported 2 groups from " + file + "\n");
        EXPECT_EQ(Run({"list"}).out, listed);
        EXPECT_EQ(Run({"show", "Caf\u00e9 \u00a3"}).out, "\u00e9t\u00e9.exe\n\n");
        // Neither list nor show reveals subkeys, so this one is read through the hive. The value
        // must come back with its type as well: the number 7, not the text "7".
        EXPECT_EQ(store_.hive->createKey("Software\\PLW\\Games\\Sub")->readValue("x"), Value::dword(7));
        // over the groups it made, only with --replace
        const auto again = Run({"import", "--replace", file});
        EXPECT_EQ(again.out, "Imported 2 groups from " + file + ", replacing 2 that were there\n") << again.err;
        EXPECT_EQ(Run({"list"}).out, listed);
    }
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"Sicherung \u00e4lter.reg", "Sicherung \u65e5\u672c.reg"}))
        << "each file under the name it was given, and no other";
}

TEST_F(GroupsCommandTest, ImportStopsBeforeWritingWhenGroupsExist) {
    // The group has the same name as the file's second one except for case, "Games" against
    // "games", and that is enough to count as existing.
    Group("Games", {"old"});
    const std::string file = PathIn("in.reg");
    // The group that clashes comes second. An import that wrote as it read would already have made
    // "New" by the time it met "games", and the list after the refusal would show it.
    WriteFile(file, "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\PLW\\New]\r\n\"Nos\"=\"0\"\r\n"
                    "[HKEY_CURRENT_USER\\Software\\PLW\\games]\r\n\"1\"=\"new\"\r\n\"Nos\"=\"1\"\r\n");

    const auto refused = Run({"import", file});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "runbolt-groups: " + file +
                               ": the group \"games\" exists already; nothing was imported\n"
                               "Give --replace to replace it with the file's groups.\n");
    EXPECT_EQ(Run({"list"}).out, "Games\n");

    const auto replaced = Run({"import", "--replace", file});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    // Replacing takes over the spelling in the file, so "Games" is now listed as "games". The
    // entry shown below is "new", with nothing left of "old".
    EXPECT_EQ(Run({"list"}).out, "games\nNew\n");
    EXPECT_EQ(Run({"show", "Games"}).out, "new\n");
}

TEST_F(GroupsCommandTest, ReportsEveryFailureWithItsExitStatus) {
    Group("Games", {"x"});
    const std::string bad = PathIn("bad.reg");
    WriteFile(bad, "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\PLW]\r\n");
    const std::string folder = dir_.path().u8string();

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // The texts here are parts of the message, matched as substrings, because some messages end in
    // the system's words and others are followed by the hint about --help. PathIn("") is the
    // test's folder with a separator at its end, which is how a path names a folder without a
    // file.
    const Case cases[] = {
        {{}, 2, "runbolt-groups: no command given\nTry 'runbolt-groups --help' for more.\n"},
        {{"frob"}, 2, "runbolt-groups: unknown command 'frob'\n"},
        {{"list", "--frob"}, 2, "runbolt-groups: unknown option '--frob'\n"},
        {{"list", "extra"}, 2, "runbolt-groups: usage: runbolt-groups list\n"},
        {{"show"}, 2, "usage: runbolt-groups show NAME\n"},
        {{"show", ""}, 1, "runbolt-groups: cannot read the group \"\": a group name cannot be empty\n"},
        {{"export"}, 2, "usage: runbolt-groups export [--regedit4] FILE\n"},
        {{"import", "a", "b"}, 2, "usage: runbolt-groups import [--replace] FILE\n"},
        {{"--store"}, 2, "--store needs the name of a store file\n"},
        {{"list", "--regedit4"}, 2, "--regedit4 goes with export only\n"},
        {{"export", "--replace", "x.reg"}, 2, "--replace goes with import only\n"},
        {{"import", bad},
         1,
         "runbolt-groups: " + bad + ": line 3: the key \"HKEY_LOCAL_MACHINE\\Software\\PLW\" is outside"},
        // the system's own words follow, in its own language (GroupsCommandTest_posix.cpp, _win.cpp)
        {{"import", PathIn("absent.reg")}, 1, "runbolt-groups: cannot read " + PathIn("absent.reg") + ": "},
        {{"import", folder}, 1, "it is a folder, not a .reg file\n"},
        {{"export", PathIn("no/such/folder/x.reg")}, 1, "cannot write " + PathIn("no/such/folder/x.reg")},
        {{"export", PathIn("")}, 1, "cannot write " + PathIn("") + ": it names a folder, not a file\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto outcome = Run(c.args);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_THAT(outcome.err, HasSubstr(c.err));
        EXPECT_THAT(outcome.out, IsEmpty());
    }
    // Checked once after the whole table, not per row: the group must be as it was and the folder
    // must hold just the file made above. A failed export that left a temporary file behind would
    // show up here.
    EXPECT_EQ(Run({"list"}).out, "Games\n") << "no failure changed the store";
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"bad.reg"}) << "no failure made a file";
}

// A file of any size is read a line at a time: a sparse file of 4 GiB after its header is refused at its first
// line, which no line of a .reg file can be as long as, having read little of it.
TEST_F(GroupsCommandTest, ImportRefusesALineTooLongByItsNumber) {
    Group("Games", {"x"});
    const std::string large = PathIn("large.reg");
    {
        std::ofstream out(std::filesystem::u8path(large), std::ios::binary);
        out << "REGEDIT4\r\n;";
        // The constant is a long long because 4 << 30 does not fit a 32-bit int. Seeking to
        // 4294967295 and writing one byte there makes the file 4294967296 bytes long.
        out.seekp((4ll << 30) - 1); // sparse: no disk is used up to the last byte
        out.put('\0');
    }
    // A stream does not throw when a seek or a write fails, it just sets its state. Without this
    // check a disk or file system that refuses the size would surface later as a puzzling
    // difference in the import's message.
    ASSERT_EQ(std::filesystem::file_size(std::filesystem::u8path(large)), 4ull << 30);
    const auto outcome = Run({"import", "--replace", large});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "runbolt-groups: " + large +
                               ": line 2: the line is longer than 10000000 characters, the most a line of a .reg "
                               "file may hold; nothing was imported\n");
    EXPECT_THAT(outcome.out, IsEmpty());
    EXPECT_EQ(Run({"list"}).out, "Games\n");
    EXPECT_THAT(Run({"--help"}).out, HasSubstr("FILE must be a regular file, of any size"));
}

TEST_F(GroupsCommandTest, AnImportThatDeletesGroupsSaysHowMany) {
    Group("Games", {"x"});
    Group("Tools", {"y"});
    Group("Kept", {"z"});
    const std::string some = PathIn("some.reg");
    // Of the two groups to delete only "Games" exists, so the message counts one. It counts groups
    // that were really removed, not the lines that ask for it.
    WriteFile(some, "REGEDIT4\r\n[-HKEY_CURRENT_USER\\Software\\PLW\\Games]\r\n"
                    "[-HKEY_CURRENT_USER\\Software\\PLW\\Never there]\r\n"
                    "[HKEY_CURRENT_USER\\Software\\PLW\\New]\r\n\"Nos\"=\"0\"\r\n");
    EXPECT_EQ(Run({"import", some}).out, "Imported 1 group from " + some + "; deleted 1 group as it asks\n");
    const std::string all = PathIn("all.reg");
    WriteFile(all, "REGEDIT4\r\n[-HKEY_CURRENT_USER\\Software\\PLW]\r\n");
    // "Tools" and "Kept" are left from the start and "New" came with the file before, which makes
    // three. Deleting the parent key counts the groups below it, and a second run finds none and
    // still succeeds.
    EXPECT_EQ(Run({"import", all}).out, "Imported 0 groups from " + all + "; deleted 3 groups as it asks\n");
    EXPECT_THAT(Run({"list"}).out, IsEmpty());
    EXPECT_EQ(Run({"import", all}).out, "Imported 0 groups from " + all + "; deleted 0 groups as it asks\n");
}

TEST_F(GroupsCommandTest, AFailedExportLeavesTheFileThatWasThere) {
    // U+0100 has no place in Windows-1252, the encoding of the REGEDIT4 form, so this name makes
    // the export fail. The key is made through the hive, without a group command.
    store_.hive->createKey("Software\\PLW\\\u0100rt")->writeValue("Nos", Value::string("0"));
    const std::string file = PathIn("backup.reg");
    WriteFile(file, "the previous backup");
    const auto outcome = Run({"export", "--regedit4", file});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasSubstr("which Windows-1252 cannot hold; export in the Unicode form"));
    // The old content must survive byte for byte, so the name that cannot be encoded has to be
    // noticed before the file at this path is emptied or replaced.
    EXPECT_EQ(ReadFile(file), "the previous backup");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1) << "no temporary file is left";
}

// "Failed to get data for 'Nos'" alone does not say whether the disk was full or the store locked.
TEST(GroupsCommandFailure, AStoreFailureIsPrintedWithItsCause) {
    // The cause follows the message after a colon and a space. Both parts are escaped, as the
    // third case shows with an escape character in the message and a line feed in the cause. An
    // exception of another type gives its own text alone.
    EXPECT_EQ(FailureText(StoreError("Failed to get data for 'Nos'", "disk I/O error in /home/u/registry.db")),
              "Failed to get data for 'Nos': disk I/O error in /home/u/registry.db");
    EXPECT_EQ(FailureText(StoreError("Invalid data type for 'Nos'")), "Invalid data type for 'Nos'")
        << "no cause, nothing added";
    EXPECT_EQ(FailureText(StoreError("Failed to create key \x1b[2J", "locked\n")),
              "Failed to create key \\x1b[2J: locked\\x0a");
    EXPECT_EQ(FailureText(std::runtime_error("plain")), "plain");
}

TEST_F(GroupsCommandTest, AnswersHelpAndVersion) {
    const auto help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, StartsWith("Usage: runbolt-groups ")); // the rest of the line is the platform's
    // Matched as parts of the help text, so its wording and layout may change freely while these
    // usage forms stay in it.
    for (const char* command : {"list", "show NAME", "export [--regedit4] FILE", "import [--replace] FILE"})
        EXPECT_THAT(help.out, HasSubstr(command));
    const auto version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    // RUNBOLT_VERSION has to be a string literal, as it is joined to its neighbours by standing
    // next to them.
    EXPECT_EQ(version.out, "runbolt-groups " RUNBOLT_VERSION "\n");
}

} // namespace
} // namespace runbolt::test
