// SPDX-License-Identifier: GPL-3.0-or-later
// Store files that are damaged or cannot be used, and a disk that fills up during a save.
#include "ChildProcess.h"
#include "DamagedStores.h"
#include "OlderStore.h"
#include "StoreFile.h"
#include "TempDir.h"
#include "TempStore.h"
#include "Unprivileged.h"
#include "WorkerPlan.h"
#include "store/GroupStore.h"
#include "store/SqliteKeyStore.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace runbolt;
using namespace runbolt::test;
namespace fs = std::filesystem;

namespace {

// A store at its usual place in a temporary folder, closed so that all of it is in the main file.
struct StoreOnDisk {
    // Members are built in the order they stand: folder is derived from dir and file from folder,
    // so dir has to stay first. It is also destroyed last.
    TempDir dir;
    fs::path folder = dir.path() / "PLW";
    fs::path file = folder / "registry.db";

    // Makes "Group 0" up to one less than the number asked for, each with entries "1" to "3" and
    // then "Nos" set to "3". Fill(3) gives Group 0, Group 1 and Group 2. The store closes when
    // hive goes out of scope, so callers may copy, cut or overwrite the main file straight
    // afterwards.
    void Fill(int groups) {
        SqliteKeyStore hive(file.string());
        GroupStore store(hive);
        for (int g = 0; g < groups; ++g) {
            const std::string group = "Group " + std::to_string(g);
            for (int i = 1; i <= 3; ++i)
                store.WriteEntry(group, std::to_string(i), EntryText(group, i));
            store.WriteEntry(group, "Nos", "3");
        }
    }
    // Reads the page size from the SQLite header, where it is a big-endian 16-bit number at offset
    // 16: bytes 0x10 0x00 give 4096. The largest size, 65536, does not fit in 16 bits, and the
    // format writes it as 1. The file must already hold a header.
    std::size_t PageSize() const {
        const std::string header = FileBytes(file).substr(0, 100);
        // The casts matter where char is signed: a byte of 0x80 would otherwise be widened to a
        // negative number and spoil the sum, while 0x80 0x00 has to give 32768.
        const std::size_t size = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
        return size == 1 ? 65536 : size;
    }
};

// Opening must refuse the file with a message that names it, and leave every byte of it as it was.
void ExpectRefusedAndUntouched(const fs::path& file) {
    // Read before the open, so that a change made by a refused open shows in the comparison below.
    const std::string before = FileBytes(file);
    try {
        SqliteKeyStore hive(file.string());
        ADD_FAILURE() << "the store opened";
    } catch (const KeyStoreError& failure) {
        // The kind of failure is checked as well as its text: damage has to arrive as an I/O
        // error, not as some other status.
        EXPECT_EQ(failure.status(), KeyStatus::IoError);
        EXPECT_NE(std::string(failure.what()).find(file.string()), std::string::npos)
            << "the message does not name the file: " << failure.what();
    }
    // Fatal, so that a deleted file is reported as deleted and not as one whose bytes differ.
    ASSERT_TRUE(fs::exists(file)) << "the file was deleted";
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files, binary pages and all,
    // into the failure message.
    EXPECT_TRUE(FileBytes(file) == before) << "the file was changed";
}

struct Command {
    int status;
    std::string output; // standard output and error together
};

// Runs the runbolt-groups program on the given store and waits for it to end. The arguments are
// taken by value, so putting "--store" in front leaves the caller's list alone, and tables of
// arguments can be reused.
Command RunGroups(const fs::path& store, std::vector<std::string> args) {
    args.insert(args.begin(), {"--store", store.string()});
    ChildProcess child(RUNBOLT_GROUPS, args, true);
    // The output is read to its end before the wait: a child with more to say than a pipe holds
    // would block on writing while the test waited for it to finish.
    std::string output = child.ReadAll();
    return {child.Wait(), std::move(output)};
}

// Splits at newlines without making an empty last line of a closing newline: "a\nb\n" gives "a"
// and "b", and "a\n\nb" keeps the empty line in the middle. Empty text gives no lines at all.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // Without a further newline end is npos, and npos less start is still more than what
        // remains, so substr takes the rest of the text.
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// A save of group killed once entry upTo is stored: the log it was writing stays beside file.
void CrashedSave(const fs::path& file, const std::string& group, int upTo) {
    // The worker is given 1000 entries so that it still has work to do when the kill comes at 3 or
    // 300. A killed process cannot close the store, which is what would bring the log into the
    // file and remove it.
    ChildProcess child(RUNBOLT_STORE_WORKER, {"save", file.string(), group, "1000"});
    std::string line;
    // The loop also ends if the worker stops early, so callers check that a log really lies beside
    // the file. The group may hold more than upTo entries, as the worker goes on writing until the
    // signal arrives.
    while (child.ReadLine(line) && line != std::to_string(upTo)) {
    }
    child.Kill();
    // Waits until the process is gone, so that it can no longer write to the file or the log when
    // the caller reads or replaces them.
    child.Wait();
}

} // namespace

TEST(DamagedStore, IsRefusedByNameAndNeverChanged) {
    const struct {
        const char* what;
        // Each function builds its own store in an empty temporary folder and damages it. An
        // ASSERT inside one leaves only that function, which is why the loop below looks for a
        // fatal failure after the call.
        std::function<void(StoreOnDisk&)> damage;
    } cases[] = {
        {"not a database",
         [](StoreOnDisk& store) {
             fs::create_directories(store.folder);
             std::string text;
             // Each round adds 64 bytes, 12,800 in all, so the file is far longer than a database
             // header and has to be refused for what it holds, not for being short.
             for (int i = 0; i < 200; ++i)
                 text += "[HKEY_CURRENT_USER\\Software\\PLW\\Games]\n\"1\"=\"c:\\\\games\\\\sol.exe\"\n";
             WriteBytes(store.file, text);
         }},
        {"cut short",
         [](StoreOnDisk& store) {
             store.Fill(300);
             // The header and the first pages survive the cut, so the beginning still looks like a
             // sound store; what gives the damage away is that the later pages are missing.
             fs::resize_file(store.file, fs::file_size(store.file) * 3 / 5);
         }},
        {"cut inside its header",
         [](StoreOnDisk& store) {
             store.Fill(3);
             // A SQLite header is 100 bytes long, so 60 bytes keep its opening text and the page
             // size but lose the fields after them.
             fs::resize_file(store.file, 60);
         }},
        {"a damaged page",
         [](StoreOnDisk& store) {
             store.Fill(300);
             std::string bytes = FileBytes(store.file);
             const std::size_t page = store.PageSize();
             // With at least four pages the second one is a page in the middle of the file, and
             // the loop below stays within the bytes.
             ASSERT_GE(bytes.size(), 4 * page);
             // Only the low byte of the result is kept, so the pattern changes from byte to byte:
             // with pages of 4096 bytes it begins 0xA5, 0xA4, 0xA7. The length of the file and its
             // first page stay as they were.
             for (std::size_t i = page; i < 2 * page; ++i) // the second page, the first below the schema
                 bytes[i] = static_cast<char>(0xA5 ^ i);
             WriteBytes(store.file, bytes);
         }},
        {"another program's database",
         [](StoreOnDisk& store) {
             fs::create_directories(store.folder);
             sqlite3* raw = nullptr;
             ASSERT_EQ(sqlite3_open(store.file.c_str(), &raw), SQLITE_OK);
             // Closes the database as the function ends, so the file is complete and no longer
             // open when the store is pointed at it. SQLite itself has nothing against this file:
             // the refusal has to come from the store's look at what it contains.
             const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
             ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE notes(text); INSERT INTO notes VALUES('mine');", nullptr,
                                    nullptr, nullptr),
                       SQLITE_OK);
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        StoreOnDisk store;
        row.damage(store);
        // A fatal failure inside the damage function does not end this test by itself; going on
        // would check a file that was never damaged as meant.
        if (HasFatalFailure())
            return;
        // With a log beside it the store could be refused because of the log, and the row would no
        // longer show that the damage in the main file is noticed.
        ASSERT_FALSE(fs::exists(store.file.string() + "-wal")) << "the fixture left a write-ahead log";
        ExpectRefusedAndUntouched(store.file);
    }
}

TEST(UnusableStore, AFileWhereItsFolderShouldBeIsReportedAndKept) {
    TempDir dir;
    const fs::path blocker = dir.path() / "PLW";
    // The store's folder cannot be made here because a regular file already has its name. The open
    // has to report the store's path and must not clear the way by removing that file.
    WriteBytes(blocker, "a file of the user's own\n");
    const std::string file = (blocker / "registry.db").string();
    try {
        SqliteKeyStore hive(file);
        ADD_FAILURE() << "the store opened";
    } catch (const KeyStoreError& failure) {
        EXPECT_NE(std::string(failure.what()).find(file), std::string::npos) << failure.what();
    }
    EXPECT_EQ(FileBytes(blocker), "a file of the user's own\n");
}

TEST(UnusableStore, AFolderWithoutWritePermissionIsReported) {
    RUNBOLT_RUN_UNPRIVILEGED_WHEN_ROOT();
    if (RunningAsRoot())
        GTEST_SKIP() << "running as root, where folder permissions do not stop writes";
    // With no store yet there is nothing to read; an existing store there is read (UnwritableStore below).
    StoreOnDisk store;
    fs::create_directories(store.folder);
    // Read and execute are left, so the folder can still be listed and entered; what is refused is
    // making a new file in it, which is what a first start needs.
    fs::permissions(store.folder, fs::perms::owner_read | fs::perms::owner_exec);
    try {
        SqliteKeyStore hive(store.file.string());
        ADD_FAILURE() << "the store opened";
    } catch (const KeyStoreError& failure) {
        EXPECT_NE(std::string(failure.what()).find(store.file.string()), std::string::npos) << failure.what();
    }
    // Given back before the check below and before the temporary folder is cleared, since entries
    // cannot be removed from a folder without write permission.
    fs::permissions(store.folder, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(store.file));
}

// --- A store that cannot be written where it lies ---

// One way of making a store unwritable, and of undoing it; "" or why it cannot be done here.
struct Unwritable {
    const char* what;
    bool byPermission; // what permissions refuse, which root passes
    // Returns an empty string once the store is unwritable, otherwise the reason for a skip. It
    // may point file at another path to the same store, as the bind mount does. After a reason
    // undo is not run, so make has to take back a half-done mount itself.
    std::function<std::string(StoreOnDisk&, fs::path& file)> make;
    std::function<void(StoreOnDisk&)> undo;
};

const Unwritable kUnwritable[] = {
    {"ReadOnlyBindMount", false,
     [](StoreOnDisk& store, fs::path& file) -> std::string {
         const fs::path view = store.dir.path() / "view";
         fs::create_directories(view);
         if (::mount(store.folder.c_str(), view.c_str(), nullptr, MS_BIND, nullptr) != 0)
             return std::string("no bind mount can be made here (") + std::strerror(errno) + ")";
         // Two calls are needed: Linux ignores the read-only flag when a bind mount is first made
         // and takes it only from a remount. Only the view becomes read-only; store.folder can
         // still be written by its own path.
         if (::mount(nullptr, view.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
             // Kept before the umount, which may set errno itself. The umount is needed here
             // because the guard that runs undo is set up only after make has succeeded.
             const std::string why = std::strerror(errno);
             ::umount(view.c_str());
             return "the bind mount cannot be made read-only (" + why + ")";
         }
         // From here on the test opens the store through the read-only view, while store.file
         // still names the same file in the writable folder.
         file = view / "registry.db";
         return "";
     },
     [](StoreOnDisk& store) { ::umount((store.dir.path() / "view").c_str()); }},
    {"ImmutableFile", false, [](StoreOnDisk& store, fs::path&) { return SetImmutable(store.file, true); },
     [](StoreOnDisk& store) { SetImmutable(store.file, false); }},
    {"ReadOnlyFile", true,
     [](StoreOnDisk& store, fs::path&) -> std::string {
         fs::permissions(store.file, fs::perms::owner_read);
         // The mode bits alone prove nothing for a user who passes them, so the kernel is asked:
         // if writing is still allowed the test is skipped, as each refusal it expects would fail
         // to come.
         return ::access(store.file.c_str(), W_OK) == 0 ? "this user may write any file (root)" : "";
     },
     [](StoreOnDisk& store) { fs::permissions(store.file, fs::perms::owner_read | fs::perms::owner_write); }},
    {"FolderWithoutWritePermission", true,
     [](StoreOnDisk& store, fs::path&) -> std::string {
         fs::permissions(store.folder, fs::perms::owner_read | fs::perms::owner_exec);
         // Asked of the folder and not of the file: the file keeps its own write permission here,
         // and what is refused is making a log beside it.
         return ::access(store.folder.c_str(), W_OK) == 0 ? "this user may write in any folder (root)" : "";
     },
     [](StoreOnDisk& store) { fs::permissions(store.folder, fs::perms::owner_all); }},
};

// GoogleTest finds this by its name and the argument's namespace and uses it to print the
// parameter; otherwise it would dump the bytes of the struct.
void PrintTo(const Unwritable& way, std::ostream* out) {
    *out << way.what;
}

class UnwritableStore : public ::testing::TestWithParam<Unwritable> {};

// Makes the store writable again as the test ends, however it ends.
struct UndoUnwritable {
    // Holds references, so the entry and the store must outlive it. Declared after the store, it
    // is destroyed first: the mount, the immutable flag or the missing permission is gone before
    // TempDir removes the folder.
    const Unwritable& how;
    StoreOnDisk& store;
    ~UndoUnwritable() { how.undo(store); }
};

TEST_P(UnwritableStore, IsReadFromItsFileAloneAndEveryWriteIsRefusedNamingIt) {
    if (GetParam().byPermission)
        RUNBOLT_RUN_UNPRIVILEGED_WHEN_ROOT();
    StoreOnDisk store;
    store.Fill(3);
    // Read by the store's own path before make runs; in the bind mount's case this is the same
    // file that the view shows later.
    const std::string before = FileBytes(store.file);
    fs::path file = store.file;
    if (const std::string why = GetParam().make(store, file); !why.empty())
        GTEST_SKIP() << why;
    const UndoUnwritable undo{GetParam(), store};
    {
        SqliteKeyStore hive(file.string());
        GroupStore groups(hive);
        std::vector<std::string> names;
        groups.ListGroups(names);
        EXPECT_EQ(names, (std::vector<std::string>{"Group 0", "Group 1", "Group 2"}));
        std::vector<std::string> texts;
        groups.ReadEntries("Group 2", {"Nos", "1", "3"}, "Error", texts);
        EXPECT_EQ(texts, (std::vector<std::string>{"3", EntryText("Group 2", 1), EntryText("Group 2", 3)}));

        // runbolt-groups reads it too, and refuses an import saying why
        EXPECT_EQ(RunGroups(file, {"list"}).output, "Group 0\nGroup 1\nGroup 2\n");
        EXPECT_EQ(
            Lines(RunGroups(file, {"show", "Group 1"}).output),
            (std::vector<std::string>{EntryText("Group 1", 1), EntryText("Group 1", 2), EntryText("Group 1", 3)}));
        // Lies in the temporary folder above the store's own, which stays writable in each of the
        // ways, so the export can succeed and nothing is added to the folder that is listed at the
        // end.
        const fs::path backup = store.dir.path() / "backup.reg";
        const Command exported = RunGroups(file, {"export", "--regedit4", backup.string()});
        EXPECT_EQ(exported.status, 0) << exported.output;
        EXPECT_NE(FileBytes(backup).find("[HKEY_CURRENT_USER\\Software\\PLW\\Group 2]"), std::string::npos);
        // The file was exported from this very store a moment ago, so its contents give no cause
        // for refusal; what remains is that the store cannot be written.
        const Command imported = RunGroups(file, {"import", "--replace", backup.string()});
        EXPECT_EQ(imported.status, 1) << imported.output;
        EXPECT_NE(imported.output.find(file.string()), std::string::npos) << imported.output;
        EXPECT_NE(imported.output.find("cannot be written"), std::string::npos) << imported.output;
        // A change refused is said in one sentence, in the command's words, with the store's reason.
        const struct {
            std::vector<std::string> args;
            std::string said;
        } refusals[] = {
            {{"create", "New", "c:\\a.exe", "c:\\b.exe"}, "cannot create the group \"New\""},
            {{"rename", "Group 0", "Renamed"}, "cannot rename the group \"Group 0\" to \"Renamed\""},
            {{"rename", "Group 0", "GROUP 0"}, "cannot rename the group \"Group 0\" to \"GROUP 0\""},
            {{"delete", "Group 0"}, "cannot delete the group \"Group 0\""},
            {{"set", "Group 0", "c:\\a.exe", "c:\\b.exe"}, "cannot set the group \"Group 0\""},
            {{"add", "Group 0", "c:\\c.exe"}, "cannot add to the group \"Group 0\""},
        };
        for (const auto& refusal : refusals) {
            SCOPED_TRACE(refusal.args.front());
            const Command refused = RunGroups(file, refusal.args);
            EXPECT_EQ(refused.status, 1) << refused.output;
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix: "runbolt-groups: ", the command's words, the store's name and then the
            // reason, which is left open because it differs with the way chosen.
            EXPECT_EQ(refused.output.rfind("runbolt-groups: " + refusal.said + ": cannot write to the group store \"" +
                                               file.string() + "\": ",
                                           0),
                      0u)
                << refused.output;
            EXPECT_EQ(refused.output.find("Cannot "), std::string::npos) << "a second sentence";
            // The first letter is left out so that the heading is found whether it is written with
            // a capital or not.
            EXPECT_EQ(refused.output.find("ailed to create key"), std::string::npos) << "the window's heading";
        }

        // Shared by both kinds of exception below: a StoreError carries the store's reason in
        // cause(), while a KeyStoreError has it in what().
        const auto expectCannotWrite = [&](const std::string& cause) {
            EXPECT_NE(cause.find(file.string()), std::string::npos) << cause;
            EXPECT_NE(cause.find("cannot be written"), std::string::npos) << cause;
        };
        // These go through the store opened above, not through the command: some by way of the
        // group layer, some on the store itself. Each has to be refused on its own, and the loop
        // goes on to the next after a failure.
        const std::vector<std::pair<const char*, std::function<void()>>> writes{
            {"an entry", [&] { groups.WriteEntry("Group 0", "More", "c:\\more.exe"); }},
            {"a new group", [&] { groups.WriteEntry("New", "1", "c:\\new.exe"); }},
            {"a Create Group save", [&] { groups.CreateGroup("Created", {"c:\\a.exe"}); }},
            {"a delete", [&] { hive.createKey("Software\\PLW")->deleteKey("Group 1"); }},
            {"an atomic change", [&] { hive.RunAtomically([&] { groups.WriteEntry("Group 0", "Nos", "0"); }); }},
        };
        for (const auto& [what, write] : writes) {
            SCOPED_TRACE(what);
            try {
                write();
                ADD_FAILURE() << "the write was taken";
            } catch (const StoreError& failure) {
                expectCannotWrite(failure.cause());
            } catch (const KeyStoreError& failure) {
                expectCannotWrite(failure.what());
            }
        }
    }
    // nothing was made beside it, and the file is as it was
    std::vector<std::string> beside;
    // Looked at after the block above has closed the store. For the bind mount the parent is the
    // view, so a log or an index made next to the store would show up here.
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        beside.push_back(entry.path().filename().string());
    EXPECT_EQ(beside, std::vector<std::string>{"registry.db"});
    EXPECT_TRUE(FileBytes(file) == before) << "the file was changed";
}

// Reached through a link in a folder that can be written, the store is still the file the link names: read only
// when that file cannot be written, and refused when a log with changes lies beside it, rather than read without
// them.
TEST_P(UnwritableStore, ThroughALinkTheLogBesideTheRealFileIsNotLeftOut) {
    if (GetParam().byPermission)
        RUNBOLT_RUN_UNPRIVILEGED_WHEN_ROOT();
    StoreOnDisk store;
    store.Fill(3);
    // Run while the store can still be written. The file then holds the three groups from Fill,
    // and at least three entries of "Crashed" have been acknowledged with the log still beside it.
    CrashedSave(store.file, "Crashed", 3);
    const fs::path log = store.file.string() + "-wal";
    ASSERT_GT(fs::file_size(log), 0u);
    const std::string fileBefore = FileBytes(store.file);
    const std::string logBefore = FileBytes(log);
    fs::path file = store.file;
    if (const std::string why = GetParam().make(store, file); !why.empty())
        GTEST_SKIP() << why;
    const UndoUnwritable undo{GetParam(), store};
    TempDir elsewhere;
    const fs::path link = elsewhere.path() / "registry.db";
    // Points at the path make chose, so in the bind mount's case the link leads into the read-only
    // view. The folder with the link stays writable, which must not lead the store to think it can
    // write.
    fs::create_symlink(file, link);
    try {
        SqliteKeyStore hive(link.string());
        ADD_FAILURE() << "the store opened without the changes in its log: Crashed "
                      << GroupStore(hive).ReadEntry("Crashed", "1", "Error");
    } catch (const KeyStoreError& failure) {
        const std::string message = failure.what();
        // The link is named as it was given but its target in canonical form, so the expected text
        // resolves file too: a temporary folder may itself be reached through a link.
        EXPECT_NE(message.find("\"" + link.string() + "\" (a link to \"" + fs::canonical(file).string() + "\")"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("cannot be written"), std::string::npos) << message;
        EXPECT_NE(
            message.find("the log beside it holds changes not yet in it (" + fs::canonical(file).string() + "-wal)"),
            std::string::npos)
            << message;
    }
    EXPECT_TRUE(FileBytes(store.file) == fileBefore) << "the file was changed";
    EXPECT_TRUE(FileBytes(log) == logBefore) << "the log was changed";
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(elsewhere.path()))
        beside.push_back(entry.path().filename().string());
    // SQLite keeps its log and index beside the real file. Anything besides the link in this
    // folder would mean the store had worked from the link's name.
    EXPECT_EQ(beside, std::vector<std::string>{"registry.db"}) << "something was made beside the link";
}

// The names go into the test names, which may hold only letters, digits and underscores. That is
// why the entries of kUnwritable are named without spaces, and a new one must be too.
INSTANTIATE_TEST_SUITE_P(Ways, UnwritableStore, ::testing::ValuesIn(kUnwritable),
                         [](const ::testing::TestParamInfo<Unwritable>& info) { return info.param.what; });

TEST(FullDisk, AFailedWriteIsReportedAndEverythingBeforeItStaysReadable) {
    StoreOnDisk store;
    {
        SqliteKeyStore hive(store.file.string());
        GroupStore groups(hive);
        groups.WriteEntry("Before", "1", "c:\\before.exe");
        groups.WriteEntry("Before", "Nos", "1");
    }
    // Room for the store as it is and a few more pages: the child's saves soon find the disk full.
    const auto limit = fs::file_size(store.file) + 24 * store.PageSize();

    std::vector<std::pair<std::string, int>> acknowledged;
    std::string failure;
    std::string cause;
    bool readable = false;
    {
        ChildProcess child(RUNBOLT_STORE_WORKER, {"fill", store.file.string(), std::to_string(limit)});
        std::string line;
        // The worker writes three kinds of line: "failed: " with the message, a tab and the cause;
        // "readable"; and otherwise a group, a tab and the number of an entry that was stored.
        while (child.ReadLine(line)) {
            if (line.rfind("failed: ", 0) == 0) {
                // 8 is the length of "failed: ", so the message is what stands between that and
                // the tab, and the cause is all that follows the tab.
                failure = line.substr(8, line.find('\t') - 8);
                cause = line.substr(line.find('\t') + 1);
            } else if (line == "readable")
                readable = true;
            else
                acknowledged.emplace_back(line.substr(0, line.find('\t')), std::stoi(line.substr(line.find('\t') + 1)));
        }
        ASSERT_EQ(child.Wait(), 0) << "the worker failed (its message is above)";
    }
    ASSERT_FALSE(acknowledged.empty());
    EXPECT_TRUE(readable) << "what was written before the failure could not be read in the same run";

    // The failure names the write it stopped: the next entry of the last group, or the next group itself.
    const auto& [lastGroup, lastEntry] = acknowledged.back();
    // The groups are called "Fill" and a number, with 20 entries each. After entry 7 of Fill 2 the
    // next write is entry 8 of the same group; after entry 20 it is entry 1 of Fill 3.
    const int nextGroup = std::stoi(lastGroup.substr(5)) + (lastEntry == 20 ? 1 : 0);
    const std::string nextIdent = std::to_string(lastEntry == 20 ? 1 : lastEntry + 1);
    const std::string expectedSet = "Failed to set data for '" + nextIdent + "'";
    const std::string expectedCreate = "Failed to create key Fill " + std::to_string(nextGroup);
    // The first write of a new group can fail in two places, on making its key or on setting its
    // first entry, so both messages are taken when the next entry is 1. Further on in a group only
    // the second can be right.
    EXPECT_TRUE(failure == expectedSet || (nextIdent == "1" && failure == expectedCreate))
        << "reported \"" << failure << "\" after " << lastGroup << " entry " << lastEntry;
    // and says why, naming the file
    EXPECT_NE(cause.find("the file would be larger than the system allows"), std::string::npos) << cause;
    EXPECT_NE(cause.find(store.file.string()), std::string::npos) << cause;

    // Afterwards, with room again: the file is sound and holds all of it, and saving works.
    ASSERT_EQ(IntegrityCheck(store.file.string()), "ok");
    SqliteKeyStore hive(store.file.string());
    GroupStore groups(hive);
    EXPECT_EQ(groups.ReadEntry("Before", "1", "Error"), "c:\\before.exe");
    EXPECT_EQ(groups.ReadEntry("Before", "Nos", "Error"), "1");
    // Goes through all acknowledged entries, not just the last, and stops at the first that is
    // wrong. The worker puts 200 letters x after each text, so the expected value has them too.
    for (const auto& [group, entry] : acknowledged)
        ASSERT_EQ(groups.ReadEntry(group, std::to_string(entry), "Error"),
                  EntryText(group, entry) + std::string(200, 'x'))
            << group << " entry " << entry;
    groups.WriteEntry("After", "1", "c:\\after.exe");
    EXPECT_EQ(groups.ReadEntry("After", "1", "Error"), "c:\\after.exe");
}

TEST(VanishedStore, AWriteAfterTheFileWasRemovedOrReplacedFailsNamingTheFile) {
    struct Case {
        const char* what;
        // Called while the store is open and has been written to. On Linux an open file lives on
        // after its name is removed or given to another file, so without a check of the path a
        // later write could succeed and be lost.
        std::function<void(const StoreOnDisk&)> vanish;
    };
    const std::vector<Case> cases{
        {"the folder removed", [](const StoreOnDisk& store) { fs::remove_all(store.folder); }},
        {"the file replaced by another store",
         [](const StoreOnDisk& store) {
             const fs::path other = store.dir.path() / "other.db";
             { SqliteKeyStore replacement(other.string()); }
             // Both paths are in one temporary folder, so the rename puts the other file in place
             // in one step. The open store still holds the old file, which no longer has a name.
             fs::rename(other, store.file);
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        StoreOnDisk store;
        // Stays open through all the writes and the look at the path below. Declared after the
        // temporary folder, it is closed before the folder is removed.
        SqliteKeyStore hive(store.file.string());
        GroupStore groups(hive);
        groups.WriteEntry("Games", "1", "c:\\games.exe");
        row.vanish(store);

        // every kind of write: into a group that exists, a new group, a whole save, a delete, a rename
        const std::vector<std::pair<std::string, std::function<void()>>> writes{
            {"Failed to set data for '2'", [&] { groups.WriteEntry("Games", "2", "c:\\more.exe"); }},
            {"Failed to create key Tools", [&] { groups.WriteEntry("Tools", "1", "c:\\tools.exe"); }},
            {"Failed to create key Work",
             [&] {
                 groups.CreateGroup("Work", {"c:\\a.exe", "c:\\b.exe"});
             }},
            {"", [&] { hive.RunAtomically([&] { groups.EraseGroup("Games"); }); }},
        };
        // The message is what the StoreError has to say. The empty one marks the write run through
        // RunAtomically, which is expected to end in a KeyStoreError instead; the two handlers
        // check that each write ends in its own kind.
        for (const auto& [message, write] : writes) {
            SCOPED_TRACE(message);
            try {
                write();
                ADD_FAILURE() << "the write was taken";
            } catch (const StoreError& failure) {
                EXPECT_EQ(std::string(failure.what()), message);
                EXPECT_NE(failure.cause().find(store.file.string()), std::string::npos) << failure.cause();
                EXPECT_NE(failure.cause().find("removed or replaced"), std::string::npos) << failure.cause();
            } catch (const KeyStoreError& failure) {
                EXPECT_EQ(message, "") << failure.what();
                EXPECT_NE(std::string(failure.what()).find(store.file.string()), std::string::npos) << failure.what();
            }
        }
        // what is at the path holds none of it; while the replaced file's log lies beside it, that log is refused
        if (fs::exists(store.file)) {
            // Only the replaced file gets here, as nothing is at the path once the folder is gone.
            // "Error" is the default passed to ReadEntry, so reading it back means the refused
            // entry is not there.
            try {
                SqliteKeyStore reopened(store.file.string());
                GroupStore there(reopened);
                EXPECT_EQ(there.ReadEntry("Games", "2", "Error"), "Error");
                EXPECT_FALSE(there.GroupExists("Tools"));
                EXPECT_FALSE(there.GroupExists("Work"));
            } catch (const KeyStoreError& refused) {
                EXPECT_NE(std::string(refused.what()).find(store.file.string() + "-wal"), std::string::npos)
                    << refused.what();
            }
        }
    }
}

TEST(FullDisk, AStoreIsReadWhileTheDiskIsFullAndWrittenOnceThereIsRoom) {
    const struct {
        const char* what;
        // Only 2 and 4 change how the store is prepared below; any other number leaves it as Fill
        // makes it.
        int format;          // the format the store is in
        int groups;          // how many it holds
        unsigned long limit; // how far a file may grow: 0, or room for the log's index but not for an upgrade
        bool doubleSlash;    // the path is given beginning with "//"
    } cases[] = {
        {"a store of the current format", 3, 3, 0, false},
        {"a path beginning with //", 3, 3, 0, true},
        {"a store of an earlier format, which has no room to be upgraded", 2, 3000, 40000, false},
        {"a store of format 4, which has no room for the rewrite that gives its pages their checksums", 4, 3000, 40000,
         false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        StoreOnDisk store;
        if (row.format == 4) { // made as Runbolt made it then: no room in its pages for checksums
            std::vector<std::pair<std::string, std::vector<std::string>>> groups;
            for (int g = 0; g < row.groups; ++g) {
                const std::string group = "Group " + std::to_string(g);
                groups.push_back({group, {EntryText(group, 1), EntryText(group, 2), EntryText(group, 3)}});
            }
            fs::create_directories(store.folder);
            WriteFormat4Store(store.file.string(), groups);
        } else {
            store.Fill(row.groups); // closed: no log beside it, as after a clean end
        }
        if (row.format == 2) {
            // Turns a store made by the present code into an older one by taking away the index
            // and setting the version back. The checks at the end look for exactly these two to
            // have returned.
            ASSERT_EQ(RunSql(store.file.string(), "DROP INDEX keys_listed; PRAGMA user_version = 2"), "");
        }
        // The path is absolute, so one more slash in front gives two. The error below must repeat
        // the path in this form, as it was given.
        const std::string path = (row.doubleSlash ? "/" : "") + store.file.string();
        std::vector<std::string> lines;
        std::string write;
        std::string writeWithRoom;
        {
            ChildProcess child(RUNBOLT_STORE_WORKER, {"read", path, std::to_string(row.limit), "room"});
            std::string line;
            // The worker first prints a line for each value, then "end", then the result of a
            // write without room and that of a write with room. The two reads that follow depend
            // on this order.
            while (child.ReadLine(line) && line != "end")
                lines.push_back(line);
            child.ReadLine(write);
            child.ReadLine(writeWithRoom);
            ASSERT_EQ(child.Wait(), 0) << "the store could not be read (the worker's message is above)";
        }
        // everything is read
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(row.groups) * 4);
        // The count above covers the whole store, four lines for each group, so 12,000 for 3000
        // groups; the contents are compared for the first three groups only.
        for (int g = 0; g < std::min(row.groups, 3); ++g) {
            const std::string group = "Group " + std::to_string(g);
            // The worker lists "Nos" first and the numbered entries right after it, so first[1] to
            // first[3] are entries 1 to 3 of the same group.
            const auto first = std::find(lines.begin(), lines.end(), group + "\tNos\t3");
            ASSERT_NE(first, lines.end()) << group;
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(first[i], group + "\t" + std::to_string(i) + "\t" + EntryText(group, i));
        }
        // a write is refused while there is no room, saying why (the file size limit makes the want of room here)
        // and naming the file
        EXPECT_EQ(write.substr(0, write.find('\t')), "write failed: Failed to set data for 'More'");
        EXPECT_NE(write.find("the file would be larger than the system allows"), std::string::npos) << write;
        EXPECT_NE(write.find(path), std::string::npos) << write;
        // This is SQLite's general text for an error without a more exact code, and it would tell
        // the user nothing about the missing room.
        EXPECT_EQ(write.find("SQL logic error"), std::string::npos) << write;
        // and taken once there is room, without a restart
        EXPECT_EQ(writeWithRoom, "written");
        if (row.format == 4) {
            // Byte 20 of a SQLite header says how many bytes are kept free at the end of each
            // page. A changed value shows that the pages were really rewritten and not just the
            // version number raised.
            EXPECT_EQ(static_cast<int>(FileBytes(store.file)[20]), kChecksumBytes) << "no room kept for checksums";
        }

        // the store then holds it, in the current format
        EXPECT_EQ(IntegrityCheck(store.file.string()), "ok");
        EXPECT_EQ(RunSql(store.file.string(), "PRAGMA user_version"), "5");
        EXPECT_EQ(RunSql(store.file.string(), "SELECT count(*) FROM sqlite_schema WHERE name = 'keys_listed'"), "1");
        SqliteKeyStore hive(store.file.string());
        GroupStore groups(hive);
        EXPECT_EQ(groups.ReadEntry("Group 0", "More", "Error"), "c:\\more.exe");
    }
}

// A store of 300 groups between "Games" (made first) and "Tools" (made last), so that the two lie on different pages.
void MakeGamesAndTools(const fs::path& file, const std::string& tools) {
    // Makes the same calls in the same order each time, so two stores made with the same text for
    // Tools hold the same groups and values. The store is closed at the end, leaving everything in
    // the file.
    SqliteKeyStore hive(file.string());
    GroupStore groups(hive);
    groups.WriteEntry("Games", "1", "c:\\games-v1.exe");
    groups.WriteEntry("Games", "Nos", "1");
    for (int g = 0; g < 300; ++g)
        groups.WriteEntry("Group " + std::to_string(g), "1", EntryText("Group", g));
    groups.WriteEntry("Tools", "1", tools);
    groups.WriteEntry("Tools", "Nos", "1");
}

TEST(DamagedStore, ALogThatDoesNotBelongToTheFileIsRefusedNamingBothAndBothAreLeftAsFound) {
    const struct {
        const char* what;
        // Leaves at store.file a store and beside it a log that was written for something else.
        std::function<void(StoreOnDisk&)> make;
    } cases[] = {
        {"a backup put back over the store while the log of a later state lay beside it",
         [](StoreOnDisk& store) {
             fs::create_directories(store.folder);
             MakeGamesAndTools(store.file, "c:\\tools-v1.exe");
             const std::string backup = FileBytes(store.file);
             {
                 SqliteKeyStore hive(store.file.string());
                 GroupStore(hive).WriteEntry("Tools", "1", "c:\\tools-v2.exe");
             } // closed cleanly: the file has moved on from the backup
             // The log now builds on the file with tools-v2, and what it writes belongs to Games,
             // on another page. Replayed over the backup it would give the new Games beside
             // tools-v1, a state the store was never in.
             CrashedSave(store.file, "Games", 3);
             WriteBytes(store.file, backup);
             // The index only speeds up reading the log, and SQLite builds it again from the log
             // when it is missing, so the open has to judge the log itself.
             fs::remove(store.file.string() + "-shm"); // as when the backup is put back after a restart
         }},
        {"the log of a store of the same groups, made the same way, copied beside it",
         [](StoreOnDisk& store) {
             fs::create_directories(store.folder);
             const fs::path other = store.dir.path() / "other.db";
             MakeGamesAndTools(store.file, "c:\\tools-v1.exe");
             MakeGamesAndTools(other, "c:\\tools-v1.exe");
             CrashedSave(other, "Games", 3);
             // Both stores hold the same groups and values, so comparing contents cannot show that
             // the log is a stranger's; something that differs between the two stores has to.
             fs::copy_file(other.string() + "-wal", store.file.string() + "-wal");
         }},
        {"a copy of the store's own log taken after one save, put back after later saves, a rename and a delete were "
         "taken into the file",
         [](StoreOnDisk& store) {
             { SqliteKeyStore made(store.file.string()); } // small: the copy holds every page the later writes change
             std::string copy;
             {
                 SqliteKeyStore hive(store.file.string());
                 GroupStore groups(hive);
                 ASSERT_TRUE(groups.CreateGroup("Base First", {"c:\\a.exe", "c:\\b.exe"}));
                 // Copied while the store is still open, because the last close takes the log into
                 // the file and deletes it.
                 copy = FileBytes(store.file.string() + "-wal");
                 ASSERT_TRUE(groups.CreateGroup("Second", {"c:\\c.exe", "c:\\d.exe"}));
                 groups.RenameGroup("Second", "Renamed Second");
                 groups.DeleteGroup("Base First");
             } // the last copy closed: the log is in the file
             ASSERT_FALSE(fs::exists(store.file.string() + "-wal"));
             // The file now holds only "Renamed Second", while the copied log comes from the time
             // when only "Base First" had been saved. Replaying it would bring back a deleted
             // group and undo the later saves.
             WriteBytes(store.file.string() + "-wal", copy);
             fs::remove(store.file.string() + "-shm");
         }},
        {"a backup put back after a crash, over a store that had moved on",
         [](StoreOnDisk& store) {
             store.Fill(100);
             const std::string backup = FileBytes(store.file);
             {
                 SqliteKeyStore hive(store.file.string());
                 GroupStore groups(hive);
                 for (int g = 0; g < 100; ++g)
                     groups.WriteEntry("Later " + std::to_string(g), "1", EntryText("Later", g));
             }
             // The file has 200 groups by now and the log is written on top of that. The backup
             // put back under it has only the first 100, so the log's pages do not fit the file
             // they would go into.
             CrashedSave(store.file, "Crashed", 300);
             WriteBytes(store.file, backup);
             fs::remove(store.file.string() + "-shm");
         }},
    };
    // SQLite keeps the log beside the file a link names, not beside the link: opened through one, the store checks
    // that log, and says both names.
    for (const bool throughLink : {false, true})
        for (const auto& row : cases) {
            SCOPED_TRACE(row.what);
            SCOPED_TRACE(throughLink ? "opened through a symbolic link" : "opened by its own path");
            StoreOnDisk store;
            row.make(store);
            const fs::path log = store.file.string() + "-wal";
            // Without a log there would be nothing to refuse, and the open below would say nothing
            // about how a foreign log is treated.
            ASSERT_TRUE(fs::exists(log) && fs::file_size(log) > 0) << "there is no log beside the store";
            const fs::path link = store.dir.path() / "link.db";
            fs::create_symlink(store.file, link);
            const std::string fileBefore = FileBytes(store.file);
            const std::string logBefore = FileBytes(log);
            try {
                SqliteKeyStore hive((throughLink ? link : store.file).string());
                GroupStore groups(hive);
                ADD_FAILURE() << "the store opened: Games " << groups.ReadEntry("Games", "1", "Error") << ", Tools "
                              << groups.ReadEntry("Tools", "1", "Error");
            } catch (const KeyStoreError& failure) {
                const std::string message = failure.what();
                const std::string named =
                    throughLink ? "\"" + link.string() + "\" (a link to \"" + fs::canonical(store.file).string() + "\")"
                                : "\"" + store.file.string() + "\"";
                EXPECT_NE(message.find("Cannot open the group store " + named + ": "), std::string::npos) << message;
                // Through the link the log is named beside the real file, so the expected name is
                // the canonical one; opened directly, it is the store's path as given with "-wal"
                // after it.
                EXPECT_NE(message.find("\"" + (throughLink ? fs::canonical(log) : log).string() + "\""),
                          std::string::npos)
                    << message;
            }
            // Taking the log into the store would rewrite pages of this file, so equal bytes show
            // that no part of it was applied before the refusal.
            EXPECT_TRUE(FileBytes(store.file) == fileBefore) << "the file was changed";
            EXPECT_TRUE(FileBytes(log) == logBefore) << "the log was changed or applied";
        }
}

// The counterpart of the test above: a log that does belong to the file has to be accepted, or the
// check for foreign logs would cost users their last saves after a crash.
TEST(DamagedStore, TheLogAStoreLeftWhenItsProgramWasKilledIsReplayed) {
    for (const bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "the crashed save and the open through a symbolic link" : "by the store's own path");
        StoreOnDisk store;
        fs::create_directories(store.folder);
        const fs::path link = store.dir.path() / "link.db";
        // The link is made before the file it names exists, which a symbolic link allows. The
        // first open through it then has to create the store at the real path, so the folder must
        // be there already.
        fs::create_symlink(store.file, link);
        const fs::path path = throughLink ? link : store.file;
        MakeGamesAndTools(path, "c:\\tools-v1.exe");
        {
            SqliteKeyStore hive(path.string());
            GroupStore(hive).WriteEntry("Tools", "1", "c:\\tools-v2.exe");
        }
        CrashedSave(path, "Games", 3);
        // Looked for beside the real file in both rounds, since that is where SQLite puts it even
        // when the worker was given the link.
        ASSERT_GT(fs::file_size(store.file.string() + "-wal"), 0u);
        SqliteKeyStore hive(path.string());
        GroupStore groups(hive);
        // The worker was killed only after it had acknowledged entry 3, and that entry was never
        // brought into the file by a close, so reading it shows that the log was replayed.
        EXPECT_EQ(groups.ReadEntry("Games", "3", "Error"), EntryText("Games", 3));
        EXPECT_EQ(groups.ReadEntry("Tools", "1", "Error"), "c:\\tools-v2.exe");
        groups.WriteEntry("After", "1", "c:\\after.exe");
        EXPECT_EQ(groups.ReadEntry("After", "1", "Error"), "c:\\after.exe");
        EXPECT_TRUE(fs::is_symlink(link)) << "the link was replaced by a file";
    }
}

// --- One damaged page in a big store: everything works whole or fails naming the file ---

namespace {

// Gives each test a fresh copy of one big store with a single page damaged, in the file or in its
// log as the parameter says. Tests may therefore change the copy freely.
class OneDamagedPage : public ::testing::TestWithParam<DamagedPage> {
protected:
    TempDir dir;
    fs::path file = dir.path() / "registry.db";
    std::string damaged;

    void SetUp() override {
        const auto [page, group] = PristineStore::Get().PageOf(GetParam().kind);
        group_ = group;
        WriteDamaged(file, page, GetParam().damage, GetParam().inLog);
        // The main file alone, without a log, as it stood before the test; a failed import is
        // compared with it.
        damaged = FileBytes(file);
    }
    // A failure says which store failed.
    void ExpectNamesTheFile(const Command& command) const {
        // Status 1 is the command's own report of a failure. A crash, or an error that was only
        // printed, would end with another status.
        EXPECT_EQ(command.status, 1) << command.output;
        EXPECT_NE(command.output.find(file.string()), std::string::npos) << command.output;
    }
    // The group whose rows lie on the damaged page (any group for a free page).
    const std::string& Group() const { return group_; }

private:
    std::string group_;
};

// What list and export give of the pristine store, or of its later state when a log holds it: a damaged one gives
// exactly that, or fails.
struct PristineOutput {
    std::string list;
    std::string exported;
};
// Builds the expected output by running the same commands on an undamaged copy. Both states are
// made on the first call and kept for the whole run, so the many parameters do not pay for it
// again and the returned reference stays valid.
const PristineOutput& Pristine(bool later) {
    const auto make = [](const std::string& bytes) {
        TempDir dir;
        const fs::path file = dir.path() / "registry.db";
        WriteBytes(file, bytes);
        const fs::path backup = dir.path() / "backup.reg";
        RunGroups(file, {"export", "--regedit4", backup.string()});
        return PristineOutput{RunGroups(file, {"list"}).output, FileBytes(backup)};
    };
    static const PristineOutput now = make(PristineStore::Get().Bytes());
    static const PristineOutput then = make(PristineStore::Get().LaterBytes());
    return later ? then : now;
}

TEST_P(OneDamagedPage, ListShowAndExportGiveEveryGroupOrFailNamingTheFile) {
    const Command list = RunGroups(file, {"list"});
    if (list.status == 0) {
        const auto names = Lines(list.output);
        EXPECT_EQ(names.size(), static_cast<std::size_t>(PristineStore::kHeld)) << "listed with status 0";
        EXPECT_TRUE(list.output == Pristine(GetParam().inLog).list) << "another list with status 0";
    } else {
        ExpectNamesTheFile(list);
    }

    const Command show = RunGroups(file, {"show", Group()});
    if (show.status == 0) {
        // Drops "Group " from the name: "Group 42" gives 42. Only entry 1 depends on whether the
        // later state in the log counts; entries 2 and 3 are the same in both.
        const int group = std::stoi(Group().substr(6));
        EXPECT_EQ(Lines(show.output),
                  (std::vector<std::string>{PristineStore::EntryHeld(group, 1, GetParam().inLog),
                                            PristineStore::Entry(group, 2), PristineStore::Entry(group, 3)}));
    } else {
        ExpectNamesTheFile(show);
    }

    // An export either holds every group, or fails and leaves the backup that was there.
    const fs::path backup = dir.path() / "backup.reg";
    // There must be an earlier backup for a failed export to spoil; the check at the end finds out
    // whether it was overwritten or cut short.
    WriteBytes(backup, "the last good backup\n");
    const Command exported = RunGroups(file, {"export", "--regedit4", backup.string()});
    const std::string written = FileBytes(backup);
    if (exported.status == 0) {
        std::size_t groups = 0;
        // Counts the group headings. The step past each match is needed, as find would otherwise
        // return the same position for ever.
        for (std::size_t at = 0; (at = written.find("[HKEY_CURRENT_USER\\Software\\PLW\\", at)) != std::string::npos;
             ++at)
            ++groups;
        EXPECT_EQ(groups, static_cast<std::size_t>(PristineStore::kHeld)) << exported.output;
        EXPECT_TRUE(written == Pristine(GetParam().inLog).exported) << "exported other values with status 0";
    } else {
        ExpectNamesTheFile(exported);
        EXPECT_EQ(written, "the last good backup\n");
    }
}

TEST_P(OneDamagedPage, AReplacingImportAndASaveAreWholeOrFailNamingTheFile) {
    // a group that is there (replaced) and one that is new
    const fs::path reg = dir.path() / "two.reg";
    // The .reg format doubles backslashes within values, and the C++ literal doubles them again:
    // four here are two in the file and one in the stored path, c:\replaced.exe.
    WriteBytes(reg, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\PLW\\" + Group() +
                        "]\r\n\"1\"=\"c:\\\\replaced.exe\"\r\n\"Nos\"=\"1\"\r\n\r\n"
                        "[HKEY_CURRENT_USER\\Software\\PLW\\Imported]\r\n\"1\"=\"c:\\\\imported.exe\"\r\n"
                        "\"Nos\"=\"1\"\r\n\r\n");
    const Command imported = RunGroups(file, {"import", "--replace", reg.string()});
    bool importTaken = false;
    if (imported.status == 0) {
        importTaken = true;
        EXPECT_EQ(RunGroups(file, {"show", "Imported"}).output, "c:\\imported.exe\n");
        const Command replaced = RunGroups(file, {"show", Group()});
        // The import may succeed and reading the group still fail, since it can touch other pages
        // than the write did. Giving the old entries with status 0 is what must not happen.
        if (replaced.status == 0)
            EXPECT_EQ(replaced.output, "c:\\replaced.exe\n");
        else
            ExpectNamesTheFile(replaced);
    } else {
        ExpectNamesTheFile(imported);
        // The import brings two groups, so it could fail after the first; unchanged bytes show
        // that it did not leave half of itself behind.
        EXPECT_TRUE(FileBytes(file) == damaged) << "a failed import changed the store";
    }

    // a save as the Create Group window makes it, then the list the next start shows
    const std::size_t expected = PristineStore::kHeld + (importTaken ? 1 : 0);
    // Each successful step adds one group: Imported, and then Saved. The replaced group was there
    // before and adds none, so with both taken the list must be two longer than kHeld.
    bool saved = false;
    try {
        SqliteKeyStore hive(file.string());
        GroupStore groups(hive);
        saved = groups.CreateGroup("Saved", {"c:\\saved\\one.exe", "c:\\saved\\two.exe"});
        // CreateGroup returns false when the name is in use, which cannot be so in this store;
        // damage has to show as an exception and not as a name wrongly found.
        EXPECT_TRUE(saved) << "the name was taken";
    } catch (const StoreError& failure) {
        EXPECT_NE(failure.cause().find(file.string()), std::string::npos) << failure.what() << ": " << failure.cause();
    } catch (const KeyStoreError& failure) {
        EXPECT_NE(std::string(failure.what()).find(file.string()), std::string::npos) << failure.what();
    }
    // Opened afresh after the block above has closed its store, so the list comes from what is on
    // disk. It may fail naming the file, but must not be too short or too long without an error.
    try {
        SqliteKeyStore hive(file.string());
        GroupStore groups(hive);
        std::vector<std::string> names;
        groups.ListGroups(names);
        EXPECT_EQ(names.size(), expected + (saved ? 1 : 0)) << "listed without a failure";
    } catch (const StoreError& failure) {
        EXPECT_NE(failure.cause().find(file.string()), std::string::npos) << failure.what() << ": " << failure.cause();
    } catch (const KeyStoreError& failure) {
        EXPECT_NE(std::string(failure.what()).find(file.string()), std::string::npos) << failure.what();
    }
}

INSTANTIATE_TEST_SUITE_P(InABigStore, OneDamagedPage, ::testing::ValuesIn(DamagedPages()), DamagedPageName);

} // namespace
