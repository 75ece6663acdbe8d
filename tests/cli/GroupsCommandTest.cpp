// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt-groups as a person uses it: what each command prints, its exit status and its messages.
#include "cli/GroupsCommand.h"
#include "TempDir.h"
#include "TempStore.h"
#include "regfile/RegFile.h"
#include "store/SqliteKeyStore.h"
#include "text/GroupOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sqlite3.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace runbolt {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

class GroupsCommandTest : public ::testing::Test {
protected:
    // Runs against the temporary store, which is the default store while the test runs.
    Outcome Run(std::vector<std::string> args) {
        std::ostringstream out, err;
        const int status = RunGroupsCommand(args, out, err);
        return {status, out.str(), err.str()};
    }
    std::string PathIn(const std::string& name) const { return (dir_.path() / name).string(); }
    std::string ReadFile(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void Group(const std::string& name, const std::vector<std::string>& entries) {
        auto groups = store_.Groups();
        for (std::size_t i = 0; i < entries.size(); ++i)
            groups.WriteEntry(name, std::to_string(i + 1), entries[i]);
        groups.WriteEntry(name, "Nos", std::to_string(entries.size()));
    }

    test::TempStore store_;
    test::TempDir dir_;
};

TEST_F(GroupsCommandTest, ListsTheGroupsAsTheGroupsWindowOrdersThem) {
    for (const char* name : {"gamma", "beta", "Alpha", "\u00e9t\u00e9", "Zed", "\u00c9cole"})
        Group(name, {"x"});
    const auto outcome = Run({"list"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "Alpha\nbeta\n\u00c9cole\n\u00e9t\u00e9\ngamma\nZed\n");
    EXPECT_THAT(outcome.err, IsEmpty());
}

TEST_F(GroupsCommandTest, ListsNothingForAnEmptyStore) {
    const auto outcome = Run({"list"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, IsEmpty());
}

TEST_F(GroupsCommandTest, ShowsAGroupAsTheGroupsWindowReadsIt) {
    Group("Games", {"c:\\games\\doom.exe", "", "/usr/games/tetris"});
    auto groups = store_.Groups();
    groups.WriteEntry("Gaps", "1", "first");
    groups.WriteEntry("Gaps", "3", "third");
    groups.WriteEntry("Gaps", "Nos", "4");
    groups.WriteEntry("Bad count", "Nos", "abc");
    groups.WriteEntry("No count", "1", "x");
    groups.WriteEntry("Zero", "Nos", "0");
    groups.WriteEntry("Hex", "Nos", " $2");
    groups.WriteEntry("Hex", "1", "a");
    groups.WriteEntry("Hex", "2", "b");
    store_.hive->createKey("Software\\PLW\\Number")->writeValue("Nos", Value::dword(1));

    struct Case {
        const char* name;
        int status;
        std::string out;
        std::string err;
    };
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
        auto groups = store_.Groups();
        groups.WriteEntry(c.stored, "1", "c:\\games\\" + c.stored + ".exe");
        groups.WriteEntry(c.stored, "Nos", "1");
        EXPECT_EQ(Run({"show", c.stored}).out, "c:\\games\\" + c.printed + ".exe\n") << "backslashes are kept";
        EXPECT_EQ(Run({"list"}).out, c.printed + "\n");
        groups.EraseGroup(c.stored);
    }
    const auto missing = Run({"show", "\x1b[31mred"});
    EXPECT_EQ(missing.err, "runbolt-groups: there is no group named \"\\x1b[31mred\"\n");
}

TEST_F(GroupsCommandTest, ShowsEveryLineOfTheCountUpToTheBoundAndSaysWhereItStopped) {
    auto groups = store_.Groups();
    groups.WriteEntry("Many", "1", "one");
    groups.WriteEntry("Many", "Nos", "300");
    groups.WriteEntry("Huge", "1", "one");
    groups.WriteEntry("Huge", "2", "two");
    groups.WriteEntry("Huge", "Nos", "2000000000");

    const auto many = Run({"show", "Many"});
    EXPECT_EQ(many.status, 0);
    std::string expected = "one\n";
    for (int i = 1; i < 300; ++i)
        expected += "Error\n";
    EXPECT_EQ(many.out, expected) << "a count the bound does not reach is listed whole";
    EXPECT_THAT(many.err, IsEmpty());

    const auto huge = Run({"show", "Huge"});
    EXPECT_EQ(huge.status, 1);
    expected = "one\ntwo\n";
    for (int i = 2; i < kMaxGroupLines; ++i)
        expected += "Error\n";
    EXPECT_EQ(huge.out, expected);
    EXPECT_EQ(huge.err, "runbolt-groups: the group \"Huge\" says it holds 2000000000 entries; the list stops after "
                        "the first 100000, and only 2 of them were found\n");
}

// create, rename and delete refuse what the windows refuse, each with a message of the command's own and status 1;
// a command line of the wrong shape is status 2.
TEST_F(GroupsCommandTest, CreateRenameAndDeleteDecideAsTheWindowsDo) {
    const std::string tooLong(256, 'n');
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
        std::string command;
        for (const auto& arg : row.args)
            command += (command.empty() ? "" : " ") + arg.substr(0, 20);
        SCOPED_TRACE(command);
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
        EXPECT_EQ(Run({"list"}).out, row.listed);
    }
    // what create wrote is a group as the Create Group window writes it, and a rename keeps it whole
    ASSERT_EQ(Run({"create", "Tools", "c:\\a.exe", "", "/usr/bin/vi"}).status, 0);
    EXPECT_EQ(Run({"show", "tools"}).out, "c:\\a.exe\n\n/usr/bin/vi\n");
    ASSERT_EQ(Run({"rename", "Tools", "Kit"}).status, 0);
    EXPECT_EQ(Run({"show", "Kit"}).out, "c:\\a.exe\n\n/usr/bin/vi\n");
    EXPECT_EQ(store_.Groups().ReadEntry("Kit", "Nos", "Error"), "3");
}

TEST_F(GroupsCommandTest, AddRemoveAndSetChangeAGroupAsEditGroupSavesIt) {
    const std::vector<std::string> three{"/usr/games/a", "/usr/games/b", "/usr/games/c"};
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
        groups.EraseGroup("Games");
        Group("Games", three);
        // A value the program never writes, which every change keeps.
        groups.WriteEntry("Games", "Icon", "games.png");
        const auto outcome = Run(row.args);
        EXPECT_EQ(outcome.status, row.status);
        EXPECT_EQ(outcome.out, row.out);
        EXPECT_EQ(outcome.err, row.err);
        GroupContents contents;
        groups.ReadGroup("Games", contents);
        std::vector<std::string> entries;
        for (const auto& entry : contents.entries)
            entries.push_back(entry.path);
        EXPECT_EQ(entries, row.after);
        EXPECT_EQ(groups.ReadEntry("Games", "Icon", "missing"), "games.png");
        EXPECT_EQ(groups.ReadEntry("Games", std::to_string(row.after.size() + 1), "missing"), "missing")
            << "no entry past the new end";
    }

    // A missing entry is kept as an empty line, as Edit Group shows it.
    auto groups = store_.Groups();
    groups.WriteEntry("Gaps", "1", "/bin/first");
    groups.WriteEntry("Gaps", "3", "/bin/third");
    groups.WriteEntry("Gaps", "Nos", "3");
    EXPECT_EQ(Run({"add", "Gaps", "/bin/fourth"}).status, 0);
    EXPECT_EQ(Run({"show", "Gaps"}).out, "/bin/first\n\n/bin/third\n/bin/fourth\n");
}

TEST_F(GroupsCommandTest, ExportsAndImportsIntoAnotherStoreUnchanged) {
    Group("Games", {"c:\\games\\doom.exe", "c:\\tools\\edit.com"});
    Group("Caf\u00e9 \u00a3", {"\u00e9t\u00e9.exe", ""});
    store_.hive->createKey("Software\\PLW\\Games\\Sub")->writeValue("x", Value::dword(7));
    const std::string other = PathIn("other.db");

    for (const bool regedit4 : {false, true}) {
        SCOPED_TRACE(regedit4 ? "REGEDIT4" : "Unicode");
        const std::string file = PathIn(regedit4 ? "groups4.reg" : "groups.reg");
        std::vector<std::string> exportArgs{"export", file};
        if (regedit4)
            exportArgs.insert(exportArgs.begin() + 1, "--regedit4");
        const auto exported = Run(exportArgs);
        EXPECT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(exported.out, "Exported 2 groups to " + file + "\n");
        EXPECT_THAT(ReadFile(file), StartsWith(regedit4 ? std::string("REGEDIT4\r\n")
                                                        : std::string("\xFF\xFE"
                                                                      "W\0",
                                                                      4)));

        const auto imported = Run({"--store", other, "import", "--replace", file});
        EXPECT_EQ(imported.status, 0) << imported.err;
        // the second round writes over what the first imported
        EXPECT_EQ(imported.out,
                  "Imported 2 groups from " + file + (regedit4 ? ", replacing 2 that were there" : "") + "\n");
        EXPECT_EQ(Run({"--store=" + other, "list"}).out, Run({"list"}).out);
        EXPECT_EQ(Run({"--store", other, "show", "Caf\u00e9 \u00a3"}).out, "\u00e9t\u00e9.exe\n\n");
        SqliteKeyStore copy(other);
        EXPECT_EQ(copy.createKey("Software\\PLW\\Games\\Sub")->readValue("x"), Value::dword(7));
    }
}

TEST_F(GroupsCommandTest, ImportStopsBeforeWritingWhenGroupsExist) {
    Group("Games", {"old"});
    const std::string file = PathIn("in.reg");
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
    EXPECT_EQ(Run({"list"}).out, "games\nNew\n");
    EXPECT_EQ(Run({"show", "Games"}).out, "new\n");
}

TEST_F(GroupsCommandTest, ReportsEveryFailureWithItsExitStatus) {
    Group("Games", {"x"});
    const std::string bad = PathIn("bad.reg");
    WriteFile(bad, "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\PLW]\r\n");
    const std::string folder = dir_.path().string();

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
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
        {{"import", PathIn("absent.reg")},
         1,
         "runbolt-groups: cannot read " + PathIn("absent.reg") + ": No such file or directory\n"},
        {{"import", folder}, 1, "it is a folder, not a .reg file\n"},
        {{"export", PathIn("no/such/folder/x.reg")}, 1, "cannot write " + PathIn("no/such/folder/x.reg")},
        {{"--store", PathIn("absent.db"), "list"}, 1, "there is no group store at " + PathIn("absent.db") + "\n"},
        {{"--store", bad, "list"}, 1, "runbolt-groups: "},
        {{"export", store_.File()},
         1,
         "cannot export to " + store_.File() + ": it is a file of the group store itself\n"},
        {{"export", store_.File() + "-wal"}, 1, "it is a file of the group store itself\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto outcome = Run(c.args);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_THAT(outcome.err, HasSubstr(c.err));
        EXPECT_THAT(outcome.out, IsEmpty());
    }
    EXPECT_EQ(Run({"list"}).out, "Games\n") << "no failure changed the store";
    EXPECT_EQ(ReadFile(bad), "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\PLW]\r\n")
        << "nor the file named as a store";
    EXPECT_FALSE(std::filesystem::exists(PathIn("absent.db"))) << "a read does not make a store";
}

// A FIFO no one writes to would block the read forever, and a device that never ends would fill memory. A file of
// any size is read a line at a time: a sparse file of 4 GiB after its header is refused at its first line, which
// no line of a .reg file can be as long as, having read little of it.
TEST_F(GroupsCommandTest, ImportReadsOnlyRegularFilesAndRefusesALineTooLongByItsNumber) {
    const std::string fifo = PathIn("pipe.reg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = PathIn("large.reg");
    WriteFile(large, "REGEDIT4\r\n;");
    std::filesystem::resize_file(large, 4ull << 30); // sparse: no disk is used
    struct Case {
        std::string file;
        std::string err;
    };
    const Case cases[] = {
        {fifo, "runbolt-groups: cannot read " + fifo +
                   ": it is a FIFO (named pipe), not a regular file; import reads .reg files only\n"},
        {"/dev/zero", "runbolt-groups: cannot read /dev/zero: it is a character device, not a regular file"},
        {"/dev/urandom", "runbolt-groups: cannot read /dev/urandom: it is a character device"},
        {large, "runbolt-groups: " + large +
                    ": line 2: the line is longer than 10000000 characters, the most a line of a .reg file may hold; "
                    "nothing was imported\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto outcome = Run({"--store", PathIn("store.db"), "import", c.file});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.err, StartsWith(c.err));
        EXPECT_THAT(outcome.out, IsEmpty());
        EXPECT_FALSE(std::filesystem::exists(PathIn("store.db"))) << "a refused import leaves no store";
    }
    EXPECT_THAT(Run({"--help"}).out, HasSubstr("FILE must be a regular file, of any size"));
}

TEST_F(GroupsCommandTest, AnImportThatDeletesGroupsSaysHowMany) {
    Group("Games", {"x"});
    Group("Tools", {"y"});
    Group("Kept", {"z"});
    const std::string some = PathIn("some.reg");
    WriteFile(some, "REGEDIT4\r\n[-HKEY_CURRENT_USER\\Software\\PLW\\Games]\r\n"
                    "[-HKEY_CURRENT_USER\\Software\\PLW\\Never there]\r\n"
                    "[HKEY_CURRENT_USER\\Software\\PLW\\New]\r\n\"Nos\"=\"0\"\r\n");
    EXPECT_EQ(Run({"import", some}).out, "Imported 1 group from " + some + "; deleted 1 group as it asks\n");
    const std::string all = PathIn("all.reg");
    WriteFile(all, "REGEDIT4\r\n[-HKEY_CURRENT_USER\\Software\\PLW]\r\n");
    EXPECT_EQ(Run({"import", all}).out, "Imported 0 groups from " + all + "; deleted 3 groups as it asks\n");
    EXPECT_THAT(Run({"list"}).out, IsEmpty());
    EXPECT_EQ(Run({"import", all}).out, "Imported 0 groups from " + all + "; deleted 0 groups as it asks\n");
}

// Whatever stops an import into a store file that was not there, no empty store is left in its place.
TEST_F(GroupsCommandTest, ARefusedImportIntoANewStoreLeavesNoStoreBehind) {
    const std::string bad = PathIn("bad.reg");
    WriteFile(bad, "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\PLW\\G]\r\n\"1\"=dword:zz\r\n");
    const std::string tooDeep = PathIn("deep.reg");
    std::string deep = "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\PLW";
    for (int i = 0; i < 14000; ++i)
        deep += "\\k";
    WriteFile(tooDeep, deep + "]\r\n");
    // Read without fault, refused only by the import, once the store is open.
    const std::string singleBackslash = PathIn("single.reg");
    WriteFile(singleBackslash, "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\PLW\\G]\r\n\"1\"=\"c:\\new.exe\"\r\n");
    for (const auto& file : {bad, tooDeep, singleBackslash}) {
        SCOPED_TRACE(file);
        const std::string store = PathIn("new.db");
        const auto outcome = Run({"--store", store, "import", file});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.err, HasSubstr("; nothing was imported\n"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 3)
            << "only the three .reg files are there";
    }
}

// A create whose write fails, here because files may grow no larger than 64 KiB while the group is larger, leaves a
// store it made no more than an import does, and a store that was there as it was.
TEST_F(GroupsCommandTest, ACreateThatCannotWriteLeavesNoStoreItMadeBehind) {
    const std::string kept = PathIn("kept.db");
    ASSERT_EQ(Run({"--store", kept, "create", "Games", "/a", "/b"}).status, 0);
    const std::string large(200000, 'x');
    for (const bool made : {true, false}) {
        SCOPED_TRACE(made ? "a store made for the create" : "a store that was there");
        const std::string store = made ? PathIn("new.db") : kept;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead of ending the process
            const rlimit size{64 * 1024, 64 * 1024};
            if (setrlimit(RLIMIT_FSIZE, &size) != 0)
                _exit(3);
            const auto outcome = Run({"--store", store, "create", "Big", "/a", large});
            _exit(outcome.status == 1 &&
                          outcome.err.find("the file would be larger than the system allows") != std::string::npos
                      ? 0
                      : 2);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the create is refused, saying why";
        EXPECT_FALSE(std::filesystem::exists(PathIn("new.db"))) << "no store is left where none was";
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
            files.push_back(entry.path().filename().string());
        EXPECT_EQ(files, std::vector<std::string>({"kept.db"}));
        EXPECT_EQ(Run({"--store", kept, "list"}).out, "Games\n");
    }
}

TEST_F(GroupsCommandTest, AFailedExportLeavesTheFileThatWasThere) {
    store_.hive->createKey("Software\\PLW\\\u0100rt")->writeValue("Nos", Value::string("0"));
    const std::string file = PathIn("backup.reg");
    WriteFile(file, "the previous backup");
    const auto outcome = Run({"export", "--regedit4", file});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasSubstr("which Windows-1252 cannot hold; export in the Unicode form"));
    EXPECT_EQ(ReadFile(file), "the previous backup");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1) << "no temporary file is left";
}

// Export renames its file into place, so whatever is at the target is replaced: never a device or a pipe, and never
// an SQLite database, which may be the user's own store while --store names another.
TEST_F(GroupsCommandTest, ExportRefusesATargetThatIsNoRegularFileOrIsAnSqliteDatabase) {
    Group("Games", {"x"});
    const std::string pipe = PathIn("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string other = PathIn("other.db");
    SqliteKeyStore(other).createKey("Software\\PLW\\Theirs")->writeValue("Nos", Value::string("0"));
    const std::string plain = PathIn("plain.sqlite");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(plain.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE t(x); INSERT INTO t VALUES(1)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    const std::string log = PathIn("left.db-wal");
    WriteFile(log, std::string("\x37\x7f\x06\x82\0\x2d\xe2\x18", 8) + std::string(24, '\0'));

    struct Case {
        std::vector<std::string> args;
        std::string target;
        std::string err;
    };
    const std::string notRegular = ": it is not a regular file (a device, a pipe or a socket), and would be replaced\n";
    const std::string database = ": it is an SQLite database, perhaps a group store; choose another file\n";
    const Case cases[] = {
        {{"export", pipe}, pipe, notRegular}, {{"--store", other, "export", store_.File()}, store_.File(), database},
        {{"export", other}, other, database}, {{"export", "--regedit4", plain}, plain, database},
        {{"export", log}, log, database},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const std::string before = c.target == pipe ? "" : ReadFile(c.target);
        const auto outcome = Run(c.args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, "runbolt-groups: cannot export to " + c.target + c.err);
        struct stat status {};
        ASSERT_EQ(::lstat(c.target.c_str(), &status), 0);
        if (c.target == pipe)
            EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the pipe is still a pipe";
        else
            EXPECT_TRUE(ReadFile(c.target) == before) << "the database is untouched";
    }
    EXPECT_EQ(Run({"list"}).out, "Games\n");
    EXPECT_EQ(Run({"--store", other, "list"}).out, "Theirs\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 4) << "no temporary file is left";
}

// The store's own files are refused by the file they are, whatever path reaches them: through a link to the store,
// or a link to its folder, and for the log of a store another program holds open.
TEST_F(GroupsCommandTest, ExportRefusesTheStoresOwnFilesReachedThroughALink) {
    Group("Games", {"x"}); // the temporary store stays open, with its log beside it
    const std::filesystem::path real = store_.File();
    const std::string link = PathIn("link.db");
    std::filesystem::create_symlink(real, link);
    const std::string folderLink = PathIn("folder");
    std::filesystem::create_directory_symlink(real.parent_path(), folderLink);
    const std::string log = real.string() + "-wal";
    ASSERT_TRUE(std::filesystem::exists(log));
    const std::string logBefore = ReadFile(log);
    const std::vector<std::string> cases[] = {
        {"--store", link, "export", log},
        {"--store", link, "export", real.string()},
        {"--store", link, "export", real.string() + "-shm"},
        {"--store", link, "export", PathIn("folder/registry.db-wal")},
        {"export", PathIn("folder/registry.db-wal")},
        {"--store", PathIn("folder/registry.db"), "export", log},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const auto outcome = Run(args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.err, HasSubstr(": it is a file of the group store itself\n"));
        EXPECT_THAT(outcome.out, IsEmpty());
    }
    EXPECT_TRUE(ReadFile(log) == logBefore) << "the store's log was replaced";
    Group("Tools", {"y"});
    EXPECT_EQ(Run({"--store", link, "list"}).out, "Games\nTools\n");
}

// What --store names must be a store file or nothing: anything else is refused before a byte of it is opened, and
// nothing is made beside it or in its place.
TEST_F(GroupsCommandTest, RefusesAStorePathThatNamesNoStoreFileAndMakesNothing) {
    const std::string fifo = PathIn("pipe.db");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = PathIn("folder.db");
    std::filesystem::create_directory(folder);
    const std::string empty = PathIn("empty.db");
    WriteFile(empty, "");
    const std::string backup = PathIn("backup.reg");
    WriteFile(backup, "the last good backup");
    const std::string reg = PathIn("in.reg");
    WriteFile(reg, "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\PLW\\New]\r\n\"Nos\"=\"0\"\r\n");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::string emptyFile =
        "the file is empty (0 bytes), so it holds no store: it may have been cut short, and is left as it is\n";
    const Case cases[] = {
        {{"--store", "/dev/null", "list"},
         "Cannot open the group store \"/dev/null\": it is a character device, not a regular file\n"},
        {{"--store", "/dev/null", "create", "New", "a", "b"}, "it is a character device, not a regular file\n"},
        {{"--store", fifo, "import", reg}, "it is a FIFO (named pipe), not a regular file\n"},
        {{"--store", folder, "list"}, "Cannot open the group store \"" + folder + "\": it is a folder, not a file\n"},
        {{"--store", PathIn("new.db/"), "create", "New", "a", "b"}, "it names a folder, not a file\n"},
        {{"--store", PathIn("new.db/"), "import", reg}, "it names a folder, not a file\n"},
        {{"--store", empty, "list"}, "Cannot open the group store \"" + empty + "\": " + emptyFile},
        {{"--store", empty, "export", backup}, emptyFile},
        {{"--store", empty, "create", "New", "a", "b"}, emptyFile},
        {{"--store", empty, "import", reg}, emptyFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto outcome = Run(c.args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.err, HasSubstr(c.err));
        EXPECT_THAT(outcome.out, IsEmpty());
    }
    EXPECT_FALSE(std::filesystem::exists("/dev/null-journal")) << "SQLite's journal was made beside the device";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"backup.reg", "empty.db", "folder.db", "in.reg", "pipe.db"}));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(std::filesystem::file_size(empty), 0u) << "the empty file was made a store";
    EXPECT_EQ(ReadFile(backup), "the last good backup");
}

// runbolt-groups run as a person runs it, through the shell: status, and standard error and output together.
Outcome RunInShell(const std::string& limits, const std::vector<std::string>& args, const std::string& output) {
    std::string command = limits + "; exec '" RUNBOLT_GROUPS_PROGRAM "'";
    for (const auto& arg : args)
        command += " '" + arg + "'";
    command += " >'" + output + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(output, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text, text};
}

// Past the limit on a file's size (ulimit -f) the system would end the program in the middle of its write.
TEST_F(GroupsCommandTest, UnderAFileSizeLimitExportAndImportSayWhyAndKeepWhatWasThere) {
    std::vector<std::string> entries;
    for (int i = 0; i < 2000; ++i)
        entries.push_back("c:\\programs\\" + std::string(100, 'a' + i % 26) + std::to_string(i) + ".exe");
    Group("Big", entries); // an export of more than 400 KB
    const std::string big = PathIn("big.reg");
    ASSERT_EQ(Run({"export", "--regedit4", big}).status, 0);
    const std::string kept = PathIn("kept.db");
    ASSERT_EQ(Run({"--store", kept, "create", "Games", "/a", "/b"}).status, 0);
    const std::string backup = PathIn("backup.reg");
    WriteFile(backup, "the previous backup");
    const std::string limit = "ulimit -f 128"; // 128 KiB

    const auto exported = RunInShell(limit, {"export", backup}, PathIn("out.txt"));
    EXPECT_EQ(exported.status, 1) << exported.err;
    EXPECT_EQ(exported.err,
              "runbolt-groups: cannot write " + backup + ": the file would be larger than the system allows\n");
    EXPECT_EQ(ReadFile(backup), "the previous backup");
    const auto imported = RunInShell(limit, {"--store", kept, "import", big}, PathIn("out.txt"));
    EXPECT_EQ(imported.status, 1) << imported.err;
    EXPECT_THAT(imported.err, HasSubstr(kept + "\": the file would be larger than the system allows"));
    EXPECT_EQ(Run({"--store", kept, "list"}).out, "Games\n");

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"backup.reg", "big.reg", "kept.db", "out.txt"}))
        << "a temporary file was left";
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

TEST_F(GroupsCommandTest, ACommandThatRunsOutOfMemorySaysSoAndChangesNothing) {
    if (kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves, and ends the program itself";
    const std::string kept = PathIn("kept.db");
    ASSERT_EQ(Run({"--store", kept, "create", "Games", "/a", "/b"}).status, 0);
    // An import holds a line at a time: one of nearly the most characters, each of three bytes as UTF-8, wants more
    // memory than the limit leaves.
    const std::string large = PathIn("large.reg");
    {
        std::string bytes = "\xFF\xFE";
        for (const char c : std::string("Windows Registry Editor Version 5.00\r\n;"))
            bytes += std::string{c, '\0'};
        bytes.reserve(bytes.size() + 2 * kMaxRegLineLength);
        for (std::size_t i = 0; i + 1 < kMaxRegLineLength; ++i)
            bytes.append("\x00\x4E", 2); // U+4E00
        WriteFile(large, bytes);
    }
    const auto outcome = RunInShell("ulimit -v 92160", {"--store", kept, "import", large}, PathIn("out.txt"));
    if (outcome.status == 127)
        GTEST_SKIP() << "runbolt-groups cannot even start in 90 MiB here: " << outcome.err;
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "runbolt-groups: there was not enough memory to finish; nothing was changed\n");
    EXPECT_EQ(Run({"--store", kept, "list"}).out, "Games\n");
}

// "Failed to get data for 'Nos'" alone does not say whether the disk was full or the store locked.
TEST(GroupsCommandFailure, AStoreFailureIsPrintedWithItsCause) {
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
    EXPECT_THAT(help.out, StartsWith("Usage: runbolt-groups [--store FILE] COMMAND"));
    for (const char* command : {"list", "show NAME", "export [--regedit4] FILE", "import [--replace] FILE"})
        EXPECT_THAT(help.out, HasSubstr(command));
    const auto version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "runbolt-groups " RUNBOLT_VERSION "\n");
}

// The installed program itself: its status and its streams, not only the function behind it.
TEST_F(GroupsCommandTest, TheProgramExitsWithItsStatusAndWritesMessagesToStandardError) {
    const std::string err = PathIn("err.txt");
    const std::string out = PathIn("out.txt");
    const auto run = [&](const std::string& args, const std::string& output = "") {
        const std::string command = std::string("'") + RUNBOLT_GROUPS_PROGRAM + "' " + args + " >'" +
                                    (output.empty() ? out : output) + "' 2>'" + err + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    Group("Games", {"c:\\doom.exe"});
    EXPECT_EQ(run("show Games"), 0);
    EXPECT_EQ(ReadFile(out), "c:\\doom.exe\n");
    EXPECT_EQ(run("show Nothing"), 1);
    EXPECT_EQ(ReadFile(err), "runbolt-groups: there is no group named \"Nothing\"\n");
    EXPECT_THAT(ReadFile(out), IsEmpty());
    EXPECT_EQ(run("--frob"), 2);
    EXPECT_EQ(run("list", "/dev/full"), 1);
    EXPECT_EQ(ReadFile(err), "runbolt-groups: cannot write to standard output\n");
}

} // namespace
} // namespace runbolt
