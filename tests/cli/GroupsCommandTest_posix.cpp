// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt-groups over store files: --store and the files SQLite keeps beside a store, FIFOs and devices, the limits
// a POSIX shell sets on a file's size and on memory, and the installed program run through the shell over the user's
// own store. Windows keeps the groups in the registry and has none of these; there the user's own store is the
// registry itself, so tests/windows runs the installed program under Wine, in a prefix of its own.
#include "GroupsCommandFixture.h"
#include "regfile/RegFile.h"
#include "store/SqliteKeyStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace runbolt::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

TEST_F(GroupsCommandTest, ExportsAndImportsIntoAnotherStoreUnchanged) {
    GroupsToExport();
    const std::string other = PathIn("other.db");

    for (const bool regedit4 : {false, true}) {
        SCOPED_TRACE(regedit4 ? "REGEDIT4" : "Unicode");
        const std::string file = PathIn(regedit4 ? "groups4.reg" : "groups.reg");
        ExpectExport(file, regedit4);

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

// What --store names, and the store's own files as an export's target.
TEST_F(GroupsCommandTest, ReportsEveryStoreFileFailureWithItsExitStatus) {
    Group("Games", {"x"});
    const std::string bad = PathIn("bad.reg");
    WriteFile(bad, "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\PLW]\r\n");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--store", PathIn("absent.db"), "list"}, "there is no group store at " + PathIn("absent.db") + "\n"},
        {{"--store", bad, "list"}, "runbolt-groups: "},
        {{"export", store_.File()}, "cannot export to " + store_.File() + ": it is a file of the group store itself\n"},
        {{"export", store_.File() + "-wal"}, "it is a file of the group store itself\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto outcome = Run(c.args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.err, HasSubstr(c.err));
        EXPECT_THAT(outcome.out, IsEmpty());
    }
    EXPECT_EQ(Run({"list"}).out, "Games\n") << "no failure changed the store";
    EXPECT_EQ(ReadFile(bad), "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\PLW]\r\n")
        << "nor the file named as a store";
    EXPECT_FALSE(std::filesystem::exists(PathIn("absent.db"))) << "a read does not make a store";
}

// A FIFO no one writes to would block the read forever, and a device that never ends would fill memory.
TEST_F(GroupsCommandTest, ImportReadsOnlyRegularFiles) {
    const std::string fifo = PathIn("pipe.reg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string file;
        std::string err;
    };
    const Case cases[] = {
        {fifo, "runbolt-groups: cannot read " + fifo +
                   ": it is a FIFO (named pipe), not a regular file; import reads .reg files only\n"},
        {"/dev/zero", "runbolt-groups: cannot read /dev/zero: it is a character device, not a regular file"},
        {"/dev/urandom", "runbolt-groups: cannot read /dev/urandom: it is a character device"},
        {PathIn("absent.reg"), "runbolt-groups: cannot read " + PathIn("absent.reg") + ": No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto outcome = Run({"--store", PathIn("store.db"), "import", c.file});
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.err, StartsWith(c.err));
        EXPECT_THAT(outcome.out, IsEmpty());
        EXPECT_FALSE(std::filesystem::exists(PathIn("store.db"))) << "a refused import leaves no store";
    }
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
} // namespace runbolt::test
