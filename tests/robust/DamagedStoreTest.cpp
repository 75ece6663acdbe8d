// Store files that are damaged or cannot be used, and a disk that fills up during a save.
#include "ChildProcess.h"
#include "GroupStore.h"
#include "SqliteKeyStore.h"
#include "StoreFile.h"
#include "TempStore.h"
#include "Unprivileged.h"
#include "WorkerPlan.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace runbolt;
using namespace runbolt::test;
namespace fs = std::filesystem;

namespace {

// A store at its usual place in a temporary folder, closed so that all of it is in the main file.
struct StoreOnDisk {
    TempDir dir;
    fs::path folder = dir.path() / "PLW";
    fs::path file = folder / "registry.db";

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
    std::size_t PageSize() const {
        const std::string header = FileBytes(file).substr(0, 100);
        const std::size_t size = (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
        return size == 1 ? 65536 : size;
    }
};

// Opening must refuse the file with a message that names it, and leave every byte of it as it was.
void ExpectRefusedAndUntouched(const fs::path& file) {
    const std::string before = FileBytes(file);
    try {
        SqliteKeyStore hive(file.string());
        ADD_FAILURE() << "the store opened";
    } catch (const KeyStoreError& failure) {
        EXPECT_EQ(failure.status(), KeyStatus::IoError);
        EXPECT_NE(std::string(failure.what()).find(file.string()), std::string::npos)
            << "the message does not name the file: " << failure.what();
    }
    ASSERT_TRUE(fs::exists(file)) << "the file was deleted";
    EXPECT_TRUE(FileBytes(file) == before) << "the file was changed";
}

bool RunningAsRoot() {
    return ::geteuid() == 0;
}

} // namespace

TEST(DamagedStore, IsRefusedByNameAndNeverChanged) {
    const struct {
        const char* what;
        std::function<void(StoreOnDisk&)> damage;
    } cases[] = {
        {"not a database",
         [](StoreOnDisk& store) {
             fs::create_directories(store.folder);
             std::string text;
             for (int i = 0; i < 200; ++i)
                 text += "[HKEY_CURRENT_USER\\Software\\PLW\\Games]\n\"1\"=\"c:\\\\games\\\\sol.exe\"\n";
             WriteBytes(store.file, text);
         }},
        {"cut short",
         [](StoreOnDisk& store) {
             store.Fill(300);
             fs::resize_file(store.file, fs::file_size(store.file) * 3 / 5);
         }},
        {"cut inside its header",
         [](StoreOnDisk& store) {
             store.Fill(3);
             fs::resize_file(store.file, 60);
         }},
        {"a damaged page",
         [](StoreOnDisk& store) {
             store.Fill(300);
             std::string bytes = FileBytes(store.file);
             const std::size_t page = store.PageSize();
             ASSERT_GE(bytes.size(), 4 * page);
             for (std::size_t i = page; i < 2 * page; ++i) // the second page, the first below the schema
                 bytes[i] = static_cast<char>(0xA5 ^ i);
             WriteBytes(store.file, bytes);
         }},
        {"another program's database",
         [](StoreOnDisk& store) {
             fs::create_directories(store.folder);
             sqlite3* raw = nullptr;
             ASSERT_EQ(sqlite3_open(store.file.c_str(), &raw), SQLITE_OK);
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
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(fs::exists(store.file.string() + "-wal")) << "the fixture left a write-ahead log";
        ExpectRefusedAndUntouched(store.file);
    }
}

TEST(UnusableStore, AFileWhereItsFolderShouldBeIsReportedAndKept) {
    TempDir dir;
    const fs::path blocker = dir.path() / "PLW";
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
    // Both with no store yet and with one already there: its write-ahead log cannot be made beside it.
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "an existing store" : "no store yet");
        StoreOnDisk store;
        if (existing)
            store.Fill(2);
        else
            fs::create_directories(store.folder);
        const std::string before = existing ? FileBytes(store.file) : "";
        fs::permissions(store.folder, fs::perms::owner_read | fs::perms::owner_exec);
        try {
            SqliteKeyStore hive(store.file.string());
            ADD_FAILURE() << "the store opened";
        } catch (const KeyStoreError& failure) {
            EXPECT_NE(std::string(failure.what()).find(store.file.string()), std::string::npos) << failure.what();
        }
        fs::permissions(store.folder, fs::perms::owner_all);
        EXPECT_EQ(fs::exists(store.file), existing);
        if (existing) {
            EXPECT_TRUE(FileBytes(store.file) == before);
        }
    }
}

TEST(UnusableStore, AReadOnlyStoreFileIsReportedAndKept) {
    RUNBOLT_RUN_UNPRIVILEGED_WHEN_ROOT();
    if (RunningAsRoot())
        GTEST_SKIP() << "running as root, where file permissions do not stop writes";
    StoreOnDisk store;
    store.Fill(2);
    fs::permissions(store.file, fs::perms::owner_read);
    ExpectRefusedAndUntouched(store.file);
    fs::permissions(store.file, fs::perms::owner_read | fs::perms::owner_write);
}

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
        while (child.ReadLine(line)) {
            if (line.rfind("failed: ", 0) == 0) {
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
    const int nextGroup = std::stoi(lastGroup.substr(5)) + (lastEntry == 20 ? 1 : 0);
    const std::string nextIdent = std::to_string(lastEntry == 20 ? 1 : lastEntry + 1);
    const std::string expectedSet = "Failed to set data for '" + nextIdent + "'";
    const std::string expectedCreate = "Failed to create key Fill " + std::to_string(nextGroup);
    EXPECT_TRUE(failure == expectedSet || (nextIdent == "1" && failure == expectedCreate))
        << "reported \"" << failure << "\" after " << lastGroup << " entry " << lastEntry;
    // and says why, naming the file
    EXPECT_NE(cause.find("the disk is full"), std::string::npos) << cause;
    EXPECT_NE(cause.find(store.file.string()), std::string::npos) << cause;

    // Afterwards, with room again: the file is sound and holds all of it, and saving works.
    ASSERT_EQ(IntegrityCheck(store.file.string()), "ok");
    SqliteKeyStore hive(store.file.string());
    GroupStore groups(hive);
    EXPECT_EQ(groups.ReadEntry("Before", "1", "Error"), "c:\\before.exe");
    EXPECT_EQ(groups.ReadEntry("Before", "Nos", "Error"), "1");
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
        std::function<void(const StoreOnDisk&)> vanish;
    };
    const std::vector<Case> cases{
        {"the folder removed", [](const StoreOnDisk& store) { fs::remove_all(store.folder); }},
        {"the file replaced by another store",
         [](const StoreOnDisk& store) {
             const fs::path other = store.dir.path() / "other.db";
             { SqliteKeyStore replacement(other.string()); }
             fs::rename(other, store.file);
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        StoreOnDisk store;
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
        // what is at the path holds none of it
        if (fs::exists(store.file)) {
            SqliteKeyStore reopened(store.file.string());
            GroupStore there(reopened);
            EXPECT_EQ(there.ReadEntry("Games", "2", "Error"), "Error");
            EXPECT_FALSE(there.GroupExists("Tools"));
            EXPECT_FALSE(there.GroupExists("Work"));
        }
    }
}

TEST(FullDisk, AStoreIsReadWhenNoFileCanGrow) {
    StoreOnDisk store;
    store.Fill(3); // closed: no log beside it, as after a clean end
    const std::string before = FileBytes(store.file);
    std::vector<std::string> lines;
    std::string write;
    {
        ChildProcess child(RUNBOLT_STORE_WORKER, {"read", store.file.string()});
        std::string line;
        while (child.ReadLine(line) && line != "end")
            lines.push_back(line);
        child.ReadLine(write);
        ASSERT_EQ(child.Wait(), 0) << "the store could not be read (the worker's message is above)";
    }
    // a write is refused, saying why
    EXPECT_EQ(write.substr(0, write.find('\t')), "write failed: Failed to set data for 'More'");
    EXPECT_NE(write.find("the disk is full"), std::string::npos) << write;
    EXPECT_NE(write.find(store.file.string()), std::string::npos) << write;
    std::vector<std::string> expected;
    for (int g = 0; g < 3; ++g) {
        const std::string group = "Group " + std::to_string(g);
        expected.push_back(group + "\tNos\t3");
        for (int i = 1; i <= 3; ++i)
            expected.push_back(group + "\t" + std::to_string(i) + "\t" + EntryText(group, i));
    }
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(FileBytes(store.file) == before) << "reading changed the file";
}

TEST(DamagedStore, ALogFromAnotherStateOfTheFileIsRefusedAndBothAreLeftAsFound) {
    // A backup put back over the store after a crash: the log the crash left belongs to the store as it was then.
    StoreOnDisk store;
    store.Fill(100);
    const std::string backup = FileBytes(store.file);
    {
        SqliteKeyStore hive(store.file.string());
        GroupStore groups(hive);
        for (int g = 0; g < 100; ++g)
            groups.WriteEntry("Later " + std::to_string(g), "1", EntryText("Later", g));
    } // closed cleanly: all of it is in the file, which has moved on from the backup
    {
        ChildProcess child(RUNBOLT_STORE_WORKER, {"save", store.file.string(), "Crashed", "1000"});
        std::string line;
        while (child.ReadLine(line) && line != "300") {
        }
        child.Kill();
        child.Wait();
    }
    const fs::path log = store.file.string() + "-wal";
    ASSERT_TRUE(fs::exists(log) && fs::file_size(log) > 0) << "the crash left no log";
    WriteBytes(store.file, backup);
    fs::remove(store.file.string() + "-shm"); // as when the backup is put back after a restart
    const std::string logBefore = FileBytes(log);

    ExpectRefusedAndUntouched(store.file);
    EXPECT_TRUE(FileBytes(log) == logBefore) << "the log was changed or applied";
    EXPECT_TRUE(FileBytes(store.file) == backup);
}
