// SPDX-License-Identifier: GPL-3.0-or-later
// The SQLite backend's own promises: where the file lives, its permissions, refusing files it must not touch,
// durability, a second process, and atomic groups of operations.
#include "store/SqliteKeyStore.h"
#include "ChildProcess.h"
#include "KeyStoreConformance.h"
#include "OlderStore.h"
#include "TempDir.h"
#include "TempStore.h"
#include "Unprivileged.h"
#include "store/FileSizeLimit.h"
#include "store/GroupStore.h"
#include "store/SqliteFailure.h"
#include "store/SqliteFrameVfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace runbolt::test {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Sets an environment variable for the scope, restoring the earlier value afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // getenv hands out a pointer into the environment, which setenv below may overwrite or
        // free, so the old value is copied into a string first.
        if (const char* old = std::getenv(name))
            old_ = old;
        // A null value removes the variable for the scope, while "" sets it to an empty string.
        // The default path test needs both states.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty old_ means that the variable did not exist before, which is not the same as an
        // empty value, so it is removed again. Scopes on the same name must end in reverse order,
        // as nested blocks do.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would write the old value back a second time, at the end of some other scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests here pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Reads in binary mode, so the bytes can be compared exactly. A file that cannot be opened gives
// an empty string instead of an error.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content. The stream is closed on return, so a store opened next finds all the
// bytes on file.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The mask drops the file type bits but keeps setuid, setgid and sticky, so comparing with 0600
// also shows that none of those is set. When stat fails, the failure is recorded and the zeroed
// struct gives 0.
unsigned Mode(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Runs SQL on the file through a connection of its own, as the sqlite3 shell would, but through the store's VFS, so
// that every page keeps its checksum.
void Sql(const fs::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, FrameVfsName());
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    char* message = nullptr;
    if (opened != SQLITE_OK || sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string reason = message ? message : sqlite3_errmsg(raw);
        sqlite3_free(message);
        throw std::runtime_error(reason);
    }
}

// Returns the refusal's message for the caller to search. A store that opens gives "opened", which
// contains neither the path nor a reason, so the caller's checks fail then. An exception of
// another type passes through and fails the test.
std::string OpenFailure(const fs::path& file) {
    try {
        SqliteKeyStore store(file.string());
    } catch (const KeyStoreError& failure) {
        EXPECT_EQ(failure.status(), KeyStatus::IoError);
        return failure.what();
    }
    return "opened";
}

TEST(SqliteKeyStoreTest, TheDefaultFileIsInTheUsersConfigurationFolder) {
    ScopedEnv home("HOME", "/home/someone");
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/tmp/config");
        EXPECT_EQ(SqliteKeyStore::DefaultPath(), "/tmp/config/PLW/registry.db");
    }
    // The cast gives the braced list a single element type; a bare nullptr beside string literals
    // would not compile. All three values must lead to the same fallback under HOME, since only an
    // absolute path counts as a configuration folder.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/config"}) {
        SCOPED_TRACE(unusable ? unusable : "(unset)");
        ScopedEnv config("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(SqliteKeyStore::DefaultPath(), "/home/someone/.config/PLW/registry.db");
    }
}

TEST(SqliteKeyStoreTest, ANewStoreIsOwnerOnlyAndUsesTheWriteAheadLog) {
    TempDir dir;
    const fs::path folder = dir.path() / "config" / "PLW";
    const fs::path file = folder / "registry.db";
    // With the mask at 0, the modes seen below are those the store asks for itself. Under a mask
    // of 077, a file requested with 0666 would also end up as 0600 and the test would prove
    // nothing. The mask belongs to the whole process, so it is put back as soon as the files
    // exist.
    const mode_t oldMask = ::umask(0);
    {
        SqliteKeyStore store(file.string());
        store.createKey("Software\\PLW\\g")->writeValue("1", Value::string("x"));
        ::umask(oldMask);
        EXPECT_EQ(Mode(file), 0600u);
        EXPECT_EQ(Mode(folder), 0700u);
        EXPECT_EQ(Mode(dir.path() / "config"), 0700u);
        // This has to be checked while the store is open, because SQLite normally removes the log
        // when the last connection closes.
        EXPECT_EQ(Mode(fs::path(file.string() + "-wal")), 0600u);

        // The write-ahead mode is recorded in the database file, so a second, plain connection
        // shows what any other program opening the file would get.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
        // The text from sqlite3_column_text is valid only until this call. The statement must go
        // before db does, since sqlite3_close refuses to close a connection that still has one.
        sqlite3_finalize(statement);
    }
    ::umask(oldMask);
}

TEST(SqliteKeyStoreTest, GroupsSurviveReopening) {
    TempDir dir;
    const std::string file = (dir.path() / "registry.db").string();
    // The store and its key are temporaries that end with this statement, so the checks below read
    // what reached the file, not something still held in memory.
    SqliteKeyStore(file).createKey("Software\\PLW\\Games")->writeValue("Nos", Value::string("2"));
    SqliteKeyStore again(file);
    EXPECT_EQ(again.createKey("Software\\PLW")->subkeyNames(), Names{"Games"});
    // createKey opens a key that already exists, whatever the case of its name: "games" reaches
    // "Games" and its value is still there.
    EXPECT_EQ(again.createKey("Software\\PLW\\games")->readValue("Nos"), Value::string("2"));
}

// A store of the first format folded "ſ" (long s) to "S" as ICU upper-cases it; the registry keeps it apart from
// "s", and so must the store once it is opened again.
TEST(SqliteKeyStoreTest, AStoreOfTheFirstFormatIsRefoldedAsTheRegistryFolds) {
    TempDir dir;
    const fs::path file = dir.path() / "registry.db";
    SqliteKeyStore(file.string()).createKey("Software\\PLW\\\xC5\xBFpiele")->writeValue("\xC5\xBF", Value::string("1"));
    // Turns the new store back into one of the first format by writing the old folds and version
    // number by hand. The store above is already closed, so the next open meets the file as an old
    // one.
    Sql(file, "UPDATE keys SET fold = 'SPIELE' WHERE name = '\xC5\xBFpiele';"
              "UPDATE vals SET fold = 'S' WHERE name = '\xC5\xBF';"
              "PRAGMA user_version = 1");

    SqliteKeyStore store(file.string());
    auto root = store.createKey("Software\\PLW");
    // The letters after the long s still match without regard to case, so the refolded key is
    // found by a name in capitals.
    EXPECT_EQ(root->openKey("\xC5\xBFPIELE")->readValue("\xC5\xBF"), Value::string("1"));
    // Under the old fold "SPIELE" this name would have led to the existing key. It must now make a
    // second one, which the listing of two names below confirms.
    root->createKey("spiele");
    EXPECT_EQ(root->subkeyNames(), (Names{"spiele", "\xC5\xBFpiele"}));
    EXPECT_EQ(root->openKey("\xC5\xBFpiele")->readValue("s"), std::nullopt);
}

// The last column of each row sql gives, through a connection of its own.
std::vector<std::string> Rows(const fs::path& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    std::vector<std::string> rows;
    // sqlite3_exec takes a plain function pointer, so the lambda can capture nothing and gets the
    // vector through the void pointer. Returning 0 asks for the next row; any other value would
    // stop the query.
    const auto collect = [](void* out, int columns, char** values, char**) {
        // Taking the last column serves single-column queries and EXPLAIN QUERY PLAN alike, whose
        // readable text comes last. An SQL NULL arrives as a null pointer and must not be turned
        // into a string directly.
        static_cast<std::vector<std::string>*>(out)->push_back(values[columns - 1] ? values[columns - 1] : "NULL");
        return 0;
    };
    // The result is not checked: a query that fails leaves the list empty or short, and the
    // caller's comparison with the expected rows then fails.
    sqlite3_exec(raw, sql.c_str(), collect, &rows, nullptr);
    return rows;
}

TEST(SqliteKeyStoreTest, AStoreOfTheSecondFormatGetsTheListingIndexOnceAndKeepsItsGroups) {
    TempDir dir;
    const fs::path file = dir.path() / "registry.db";
    {
        SqliteKeyStore hive(file.string());
        GroupStore groups(hive);
        groups.WriteEntry("Games", "1", "c:\\chess.exe");
        groups.WriteEntry("Tools", "1", "c:\\edit.exe");
    }
    Sql(file, "DROP INDEX keys_listed; PRAGMA user_version = 2");

    {
        SqliteKeyStore hive(file.string());
        GroupStore groups(hive);
        std::vector<std::string> listed;
        groups.ListGroups(listed);
        EXPECT_EQ(listed, (Names{"Games", "Tools"}));
        EXPECT_EQ(groups.ReadEntry("Tools", "1", "Error"), "c:\\edit.exe");
    }
    EXPECT_EQ(Rows(file, "PRAGMA user_version"), Names{"5"});
    EXPECT_EQ(Rows(file, "SELECT sql FROM sqlite_schema WHERE name = 'keys_listed'"),
              Names{"CREATE INDEX keys_listed ON keys(parent, fold, name)"});
    // listing a key's subkeys reads the index alone
    EXPECT_EQ(Rows(file, "EXPLAIN QUERY PLAN SELECT name FROM keys WHERE parent = 3 ORDER BY fold"),
              Names{"SEARCH keys USING COVERING INDEX keys_listed (parent=?)"});
    // a store of this format is opened without a write
    const auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string content = bytes();
    { SqliteKeyStore reopened(file.string()); }
    EXPECT_TRUE(bytes() == content);
}

// A store of format 4 has no room for checksums in its pages. The first open that can write rewrites it in place,
// under SQLite's locks: the same file (another copy that has it open keeps reading the store), every page with its
// checksum, every group kept.
TEST(SqliteKeyStoreTest, AStoreOfTheFourthFormatGetsAChecksumOnEveryPageInPlace) {
    TempDir dir;
    const fs::path file = dir.path() / "registry.db";
    std::vector<std::pair<std::string, std::vector<std::string>>> made;
    for (int g = 0; g < 300; ++g)
        made.push_back({"Group " + std::to_string(g), {"c:\\a" + std::to_string(g) + ".exe", "c:\\b.exe"}});
    WriteFormat4Store(file.string(), made);
    const auto header = [&] {
        std::ifstream in(file, std::ios::binary);
        std::string bytes(100, '\0');
        in.read(bytes.data(), 100);
        return bytes;
    };
    ASSERT_EQ(header()[20], 0) << "the older store keeps room for checksums already";
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> elsewhere(raw, sqlite3_close); // another copy, running
    EXPECT_EQ(Rows(file, "SELECT count(*) FROM keys WHERE parent = 3"), Names{"300"});
    {
        SqliteKeyStore hive(file.string());
        GroupStore groups(hive);
        std::vector<std::string> listed;
        groups.ListGroups(listed);
        EXPECT_EQ(listed.size(), 300u);
        EXPECT_EQ(groups.ReadEntry("Group 299", "1", "Error"), "c:\\a299.exe");
        groups.WriteEntry("Group 300", "1", "c:\\new.exe");
    }
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the store was replaced by another file";
    EXPECT_EQ(header()[20], kChecksumBytes);
    EXPECT_EQ(Rows(file, "PRAGMA user_version"), Names{"5"});
    EXPECT_EQ(Rows(file, "SELECT writes FROM logbook"), Names{"1"}); // raised as the store closed after a write
    // every page read through the store's VFS matches its checksum
    Sql(file, "CREATE TEMP TABLE checked AS SELECT * FROM pragma_integrity_check");
    // the copy that had the older file open reads the store as it is now
    sqlite3_stmt* count = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT count(*) FROM keys WHERE parent = 3", -1, &count, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 301);
    sqlite3_finalize(count);
}

TEST(SqliteKeyStoreTest, FilesThatAreNotItsOwnAreRefusedAndLeftAsTheyWere) {
    struct Case {
        const char* label;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a text file",
         [](const fs::path& f) {
             std::string text;
             for (int i = 0; i < 10; ++i)
                 text += "C:\\games\\chess" + std::to_string(i) + ".exe\n";
             WriteFile(f, text);
         },
         "not a database"},
        {"another program's database",
         [](const fs::path& f) { Sql(f, "CREATE TABLE notes(text); INSERT INTO notes VALUES ('mine');"); },
         "another program"},
        {"a store of a newer version",
         [](const fs::path& f) {
             SqliteKeyStore{f.string()};
             Sql(f, "PRAGMA user_version = 99");
         },
         "newer version"},
        {"a damaged store",
         [](const fs::path& f) {
             {
                 SqliteKeyStore store(f.string());
                 auto root = store.createKey("Software\\PLW");
                 store.RunAtomically([&] {
                     for (int i = 0; i < 300; ++i)
                         root->createKey("group " + std::to_string(i))->writeValue("1", Value::string("x"));
                 });
             }
             std::string bytes = ReadFile(f);
             ASSERT_GT(bytes.size(), 8192u);
             for (std::size_t i = 2048; i < 8192; ++i)
                 bytes[i] = static_cast<char>(0xA5);
             WriteFile(f, bytes);
         },
         "damaged"},
        // A store is never empty: one cut to nothing is not taken for a new store, which a save or an export of
        // nothing would then follow.
        {"an empty file", [](const fs::path& f) { WriteFile(f, ""); }, "the file is empty (0 bytes)"},
        // SQLite itself reads a file of one byte as an empty database.
        {"a file of one byte", [](const fs::path& f) { WriteFile(f, "S"); },
         "the file is only 1 byte long, too short to hold a store"},
        {"the first 99 bytes of a store",
         [](const fs::path& f) {
             SqliteKeyStore{f.string()};
             WriteFile(f, ReadFile(f).substr(0, 99));
         },
         "the file is only 99 bytes long, too short to hold a store"},
        {"a store whose header gives a schema format SQLite does not know",
         [](const fs::path& f) {
             SqliteKeyStore{f.string()};
             std::string bytes = ReadFile(f);
             bytes[47] = 9; // the last byte of the big-endian schema format number, 1 to 4
             // as a newer version would write it: the page still matches its checksum
             SetPageChecksum(reinterpret_cast<unsigned char*>(bytes.data()), 1024);
             WriteFile(f, bytes);
         },
         "the file is damaged, or was written by a newer version of Runbolt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        const fs::path file = dir.path() / "registry.db";
        c.make(file);
        const std::string before = ReadFile(file);

        const std::string message = OpenFailure(file);
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_TRUE(ReadFile(file) == before) << "the file was changed";
        EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    }
}

TEST(SqliteKeyStoreTest, AFolderThatCannotBeMadeIsReportedWithItsName) {
    TempDir dir;
    // A regular file stands where a parent folder is needed, so making "config/PLW" fails for
    // every user, root included.
    WriteFile(dir.path() / "config", "a file where the folder should be");
    const fs::path file = dir.path() / "config" / "PLW" / "registry.db";
    const std::string message = OpenFailure(file);
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find("cannot be created"), std::string::npos) << message;
}

TEST(SqliteKeyStoreTest, AFolderWithoutWritePermissionIsReported) {
    RUNBOLT_RUN_UNPRIVILEGED_WHEN_ROOT();
    for (const bool storeThere : {false, true}) {
        SCOPED_TRACE(storeThere ? "the store is there" : "no store yet");
        TempDir dir;
        const fs::path folder = dir.path() / "PLW";
        const fs::path file = folder / "registry.db";
        fs::create_directory(folder);
        if (storeThere)
            SqliteKeyStore(file.string()).createKey("Software\\PLW\\Games");
        const std::string before = storeThere ? ReadFile(file) : "";
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        if (::access(folder.c_str(), W_OK) == 0)
            GTEST_SKIP() << "this user may write anywhere (root)";

        if (!storeThere) {
            const std::string message = OpenFailure(file);
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find("Permission denied"), std::string::npos) << message;
            continue;
        }
        // a store already there is read from its file alone, and a write says why it cannot be made
        SqliteKeyStore store(file.string());
        EXPECT_NO_THROW(store.createKey("Software\\PLW\\Games"));
        try {
            store.createKey("Software\\PLW\\New");
            ADD_FAILURE() << "the key was made";
        } catch (const KeyStoreError& failure) {
            EXPECT_NE(std::string(failure.what()).find(file.string()), std::string::npos) << failure.what();
            EXPECT_NE(std::string(failure.what()).find("cannot be written"), std::string::npos) << failure.what();
        }
        EXPECT_TRUE(ReadFile(file) == before) << "the file was changed";
    }
}

TEST(SqliteKeyStoreTest, NamesBeyondTheDocumentedLimitOrHoldingNulAreRefused) {
    TempDir dir;
    SqliteKeyStore store((dir.path() / "registry.db").string());
    auto root = store.createKey("Software\\PLW");
    EXPECT_EQ(StatusOf([&] { root->createKey(std::string(256, 'k')); }), KeyStatus::InvalidParameter);
    // The length is given explicitly because a string built from the literal alone would end at
    // the NUL and become the valid name "a".
    EXPECT_EQ(StatusOf([&] { root->createKey(std::string("a\0b", 3)); }), KeyStatus::InvalidParameter);
    EXPECT_EQ(StatusOf([&] { root->writeValue(std::string("a\0b", 3), Value::string("")); }),
              KeyStatus::InvalidParameter);
    EXPECT_TRUE(root->subkeyNames().empty());
    EXPECT_TRUE(root->valueNames().empty());
}

TEST(SqliteKeyStoreTest, NamesThatAreNotUtf8AreKeptByteForByte) {
    TempDir dir;
    SqliteKeyStore store((dir.path() / "registry.db").string());
    auto root = store.createKey("Software\\PLW");
    const std::string latin1 = "Caf\xE9 \xA3"; // Windows-1252 bytes, not UTF-8
    root->createKey(latin1)->writeValue(latin1, Value::string(latin1));
    EXPECT_EQ(root->subkeyNames(), Names{latin1});
    // Only the ASCII letters differ in case here. The bytes E9 and A3 are the same in both
    // spellings, so the test says nothing about folding those.
    EXPECT_EQ(root->openKey("CAF\xE9 \xA3")->readValue("caf\xE9 \xA3"), Value::string(latin1));
}

// The forms through which the windows translate SQLite's and the system's own words read as those words do in
// English: a form that did not would be translated as words no one is shown.
TEST(SqliteKeyStoreTest, TheSystemsWordsFormsReadAsTheSystemSaysThem) {
    for (const int error : {EACCES, EPERM, EROFS, ENOTDIR, ENOENT, EISDIR, ELOOP, ENAMETOOLONG, EEXIST, EIO, ENOSPC,
                            EDQUOT, EFBIG, ENOMEM, EBUSY, EMFILE, ENFILE}) {
        SCOPED_TRACE(error);
        const Wording said = sqlite::SystemError(error);
        ASSERT_NE(said.form(), nullptr);
        EXPECT_STREQ(said.form()->english, std::strerror(error));
        EXPECT_EQ(said.English(), std::strerror(error));
    }
    for (const int code : {SQLITE_CANTOPEN, SQLITE_IOERR, SQLITE_NOMEM, SQLITE_TOOBIG}) {
        SCOPED_TRACE(code);
        const Wording said = sqlite::Reason(nullptr, code);
        ASSERT_NE(said.form(), nullptr);
        EXPECT_STREQ(said.form()->english, sqlite3_errstr(code));
    }
    // Words no form has are the system's alone.
    EXPECT_EQ(sqlite::SystemError(ESTALE).form(), nullptr);
    EXPECT_EQ(sqlite::SystemError(ESTALE).English(), std::strerror(ESTALE));
}

TEST(SqliteKeyStoreTest, TheTopOfTheHiveCannotBeDeleted) {
    TempDir dir;
    SqliteKeyStore store((dir.path() / "registry.db").string());
    EXPECT_EQ(StatusOf([&] { store.createKey("")->deleteKey(""); }), KeyStatus::AccessDenied);
    auto leaf = store.createKey("Software\\PLW\\leaf");
    leaf->deleteKey(""); // a key may delete itself
    // The handle object outlives the key it names; using it reports KeyDeleted rather than an
    // empty list.
    EXPECT_EQ(StatusOf([&] { leaf->valueNames(); }), KeyStatus::KeyDeleted);
}

TEST(SqliteKeyStoreTest, AKeyHandleOutlivesItsStore) {
    TempDir dir;
    // Declared after dir, so the key is released before the temporary folder is removed.
    std::unique_ptr<Key> key;
    {
        SqliteKeyStore store((dir.path() / "registry.db").string());
        key = store.createKey("Software\\PLW\\g");
    }
    // The store object is gone by now, so the key itself has to keep alive whatever it needs of
    // the connection. The fixture below relies on this for other_.
    key->writeValue("1", Value::string("still works"));
    EXPECT_EQ(key->readValue("1"), Value::string("still works"));
}

// --- Another process ---

TEST(SqliteKeyStoreTest, WhatAProgramWroteSurvivesItsBeingKilled) {
    TempDir dir;
    const std::string file = (dir.path() / "registry.db").string();
    ChildProcess helper(RUNBOLT_STORE_HELPER, {"crash", file, "Games", "10"});
    EXPECT_EQ(helper.Wait(), 128 + SIGKILL);

    SqliteKeyStore store(file);
    auto games = store.createKey("Software\\PLW\\Games");
    EXPECT_EQ(games->readValue("Nos"), Value::string("10"));
    EXPECT_EQ(games->readValue("10"), Value::string("entry 10"));
}

// Past the limit on a file's size (ulimit -f) the system ends a process in the middle of its write, unless the
// process asked for the write to fail instead, as both programs do first thing: the Groups window's save then fails
// with the reason, and the store stays as it was.
TEST(SqliteKeyStoreTest, ASavePastTheFileSizeLimitFailsWithTheReasonAndKeepsTheStore) {
    TempDir dir;
    const std::string file = (dir.path() / "registry.db").string();
    {
        SqliteKeyStore store(file);
        GroupStore(store).CreateGroup("Games", {"/a", "/b"});
    }
    const std::vector<std::string> large(2000, "/usr/games/" + std::string(200, 'x'));
    const pid_t pid = ::fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
        FailWritesPastTheFileSizeLimit();
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int outcome = 3; // saved, though nothing that large fits
        try {
            SqliteKeyStore store(file);
            GroupStore(store).CreateGroup("Large", large);
        } catch (const StoreError& failure) {
            const std::string said = std::string(failure.what()) + " " + failure.cause();
            outcome = said.find("larger than the system allows") != std::string::npos ? 0 : 4;
        } catch (...) {
            outcome = 5;
        }
        ::_exit(outcome);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the save was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: saved; 4: failed without the reason; 5: failed otherwise";
    SqliteKeyStore store(file);
    EXPECT_EQ(store.createKey("Software\\PLW")->subkeyNames(), (Names{"Games"}));
}

TEST(SqliteKeyStoreTest, AWriterWaitsForAnotherProcessInsteadOfFailing) {
    TempDir dir;
    const std::string file = (dir.path() / "registry.db").string();
    SqliteKeyStore store(file);
    auto root = store.createKey("Software\\PLW");

    ChildProcess helper(RUNBOLT_STORE_HELPER, {"hold", file, "700"});
    ASSERT_EQ(helper.ReadLine(), "held"); // the helper now holds the write lock
    root->createKey("mine")->writeValue("1", Value::string("waited"));
    EXPECT_EQ(helper.Wait(), 0);

    EXPECT_EQ(root->subkeyNames(), (Names{"held", "mine"}));
    EXPECT_EQ(root->openKey("held")->readValue("1"), Value::string("by the helper"));
}

// Copies of the program started at once where there is no store yet share one store, and no one looking at its path
// meanwhile finds an empty file there: a new store is made beside and put in place whole.
TEST(SqliteKeyStoreTest, CopiesStartedAtOnceWithNoStoreYetShareOneAndNoneSeesAnEmptyFile) {
    constexpr int kCopies = 4;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDir dir;
        const fs::path file = dir.path() / "PLW" / "registry.db";
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> copies;
        for (int copy = 0; copy < kCopies; ++copy) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(go[1]);
                char byte = 0;
                while (::read(go[0], &byte, 1) < 0 && errno == EINTR) {
                } // returns at once when the test closes its end: all start together
                try {
                    SqliteKeyStore store(file.string());
                    GroupStore(store).WriteEntry("Copy " + std::to_string(copy), "1", "c:\\copy.exe");
                } catch (const std::exception& failure) {
                    std::fprintf(stderr, "copy %d: %s\n", copy, failure.what());
                    ::_exit(1);
                }
                ::_exit(0);
            }
            copies.push_back(pid);
        }
        ::close(go[0]);
        ::close(go[1]);
        bool sawEmpty = false;
        std::size_t ended = 0;
        while (ended < copies.size()) {
            struct stat status {};
            if (::lstat(file.c_str(), &status) == 0 && status.st_size == 0)
                sawEmpty = true;
            for (pid_t& pid : copies) {
                int how = 0;
                if (pid > 0 && ::waitpid(pid, &how, WNOHANG) == pid) {
                    EXPECT_TRUE(WIFEXITED(how) && WEXITSTATUS(how) == 0) << "a copy failed (its message is above)";
                    pid = 0;
                    ++ended;
                }
            }
        }
        EXPECT_FALSE(sawEmpty) << "an empty file lay at the store's path";
        for (const auto& entry : fs::directory_iterator(file.parent_path()))
            EXPECT_EQ(entry.path().filename().string().rfind(".registry.db", 0), std::string::npos)
                << "left beside the store: " << entry.path();
        SqliteKeyStore store(file.string());
        std::vector<std::string> names;
        GroupStore(store).ListGroups(names);
        EXPECT_EQ(names, (Names{"Copy 0", "Copy 1", "Copy 2", "Copy 3"}));
    }
}

TEST(SqliteKeyStoreTest, ASaveThatCannotHaveTheStorePastTheTimeoutFailsToCreateTheKeyAndSaysWhy) {
    TempDir dir;
    const std::string file = (dir.path() / "registry.db").string();
    SqliteKeyStore store(file);
    GroupStore groups(store);
    groups.WriteEntry("Games", "1", "c:\\a.exe");

    ChildProcess helper(RUNBOLT_STORE_HELPER, {"hold", file, "11000"}); // past the timeout of both saves below
    ASSERT_EQ(helper.ReadLine(), "held");
    const auto expectFailure = [&](auto&& save, const std::string& message) {
        try {
            save();
            ADD_FAILURE() << "no failure";
        } catch (const StoreError& failure) {
            EXPECT_EQ(std::string(failure.what()), message);
            EXPECT_NE(failure.cause().find("another program held it locked for longer than 5 s"), std::string::npos)
                << failure.cause();
            EXPECT_NE(failure.cause().find(file), std::string::npos) << failure.cause();
        }
    };
    // the group's key could not be made: nothing of the group exists
    expectFailure([&] { groups.WriteEntry("Tools", "1", "c:\\t.exe"); }, "Failed to create key Tools");
    expectFailure([&] { groups.CreateGroup("Work", {"c:\\w.exe", "c:\\v.exe"}); }, "Failed to create key Work");
    EXPECT_EQ(helper.Wait(), 0);
    EXPECT_FALSE(groups.GroupExists("Tools"));
    EXPECT_FALSE(groups.GroupExists("Work"));
}

TEST(SqliteKeyStoreTest, ReadingAtomicallySeesOneMomentWhileAnotherProcessWrites) {
    TempDir dir;
    const std::string file = (dir.path() / "registry.db").string();
    SqliteKeyStore store(file);
    GroupStore groups(store);
    groups.WriteEntry("Games", "Nos", "2");

    store.ReadAtomically([&] {
        EXPECT_EQ(groups.ReadEntry("Games", "Nos", "Error"), "2");
        ChildProcess helper(RUNBOLT_STORE_HELPER, {"write", file, "Games", "Nos", "3"});
        EXPECT_EQ(helper.Wait(), 0); // the writer did not wait for this reader
        EXPECT_EQ(groups.ReadEntry("Games", "Nos", "Error"), "2");
        EXPECT_FALSE(groups.GroupExists("Other"));
    });
    EXPECT_EQ(groups.ReadEntry("Games", "Nos", "Error"), "3");
}

// --- Atomic groups of operations ---

class RunAtomicallyTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the folder exists before any
    // store opens and goes only after every handle is released.
    TempDir dir_;
    SqliteKeyStore store_{(dir_.path() / "registry.db").string()};
    std::unique_ptr<Key> root_ = store_.createKey("Software\\PLW");
    // The temporary store gives this key a connection separate from store_, so it sees only
    // committed changes. Tests read through it to show what another program would find.
    std::unique_ptr<Key> other_ = SqliteKeyStore((dir_.path() / "registry.db").string()).createKey("Software\\PLW");
};

TEST_F(RunAtomicallyTest, KeepsEveryChangeWhenTheWorkSucceeds) {
    store_.RunAtomically([&] {
        root_->createKey("a")->writeValue("1", Value::string("x"));
        store_.createKey("Software\\PLW\\b"); // through another key of the same hive
        root_->openKey("a")->writeValue("Nos", Value::string("1"));
    });
    EXPECT_EQ(other_->subkeyNames(), (Names{"a", "b"}));
    EXPECT_EQ(other_->openKey("a")->valueNames(), (Names{"1", "Nos"}));
}

TEST_F(RunAtomicallyTest, UndoesEveryChangeWhenTheWorkThrows) {
    root_->createKey("kept")->writeValue("1", Value::string("before"));
    EXPECT_THROW(store_.RunAtomically([&] {
        root_->createKey("new\\deep")->writeValue("1", Value::string("x"));
        root_->openKey("kept")->writeValue("1", Value::string("changed"));
        root_->openKey("kept")->writeValue("2", Value::dword(2));
        // The exception must reach the caller with its own type after the changes are undone,
        // hence the check for std::runtime_error.
        throw std::runtime_error("the import found a bad line");
    }),
                 std::runtime_error);
    EXPECT_EQ(root_->subkeyNames(), Names{"kept"});
    EXPECT_EQ(root_->openKey("kept")->valueNames(), Names{"1"});
    EXPECT_EQ(root_->openKey("kept")->readValue("1"), Value::string("before"));
    // the store goes on working normally afterwards
    root_->createKey("after");
    // Seeing "after" through the second connection shows that the failed work left no transaction
    // open; otherwise the new key would still be uncommitted.
    EXPECT_EQ(other_->subkeyNames(), (Names{"after", "kept"}));
}

TEST_F(RunAtomicallyTest, ANestedCallJoinsTheOuterOne) {
    // the inner work's changes are undone with the outer work's
    EXPECT_THROW(store_.RunAtomically([&] {
        store_.RunAtomically([&] { root_->createKey("inner"); });
        throw std::runtime_error("outer fails");
    }),
                 std::runtime_error);
    EXPECT_TRUE(root_->subkeyNames().empty());

    // a failing inner call undoes only its own changes when the outer work goes on
    store_.RunAtomically([&] {
        root_->createKey("outer");
        // The inner exception is caught here, inside the outer work, which therefore returns
        // normally and keeps "outer".
        EXPECT_THROW(store_.RunAtomically([&] {
            root_->createKey("inner");
            throw std::runtime_error("inner fails");
        }),
                     std::runtime_error);
    });
    EXPECT_EQ(root_->subkeyNames(), Names{"outer"});
}

TEST_F(RunAtomicallyTest, AFailedOperationInsideLeavesTheOthersStanding) {
    store_.RunAtomically([&] {
        root_->createKey("p\\c");
        // "p" still holds the subkey "c", so deleting it is refused. StatusOf catches the error
        // inside the work, so RunAtomically sees no exception and commits the rest.
        EXPECT_EQ(StatusOf([&] { root_->deleteKey("p"); }), KeyStatus::AccessDenied);
        EXPECT_EQ(StatusOf([&] { root_->createKey(std::string(300, 'x')); }), KeyStatus::InvalidParameter);
        root_->createKey("q");
    });
    EXPECT_EQ(other_->subkeyNames(), (Names{"p", "q"}));
    EXPECT_EQ(other_->openKey("p")->subkeyNames(), Names{"c"});
}

TEST_F(RunAtomicallyTest, AKeyDeletedOrUndoneAfterAWriteInsideTakesNoFurtherValues) {
    // Inside one transaction a key once written to is not looked up again for the next write: each way it can
    // stop existing must still make a write through its handle fail, never leave a value without its key.
    auto kept = root_->createKey("kept");
    store_.RunAtomically([&] { kept->writeValue("1", Value::string("x")); });
    other_->deleteKey("KEPT"); // another program, between two transactions
    store_.RunAtomically([&] {
        // The write in the previous transaction must not count for this one: the key was deleted
        // in between through another connection, so it has to be looked up again.
        EXPECT_EQ(StatusOf([&] { kept->writeValue("2", Value::string("y")); }), KeyStatus::KeyDeleted);

        auto doomed = root_->createKey("doomed");
        doomed->writeValue("1", Value::string("x"));
        root_->deleteKey("DOOMED"); // through another handle
        EXPECT_EQ(StatusOf([&] { doomed->writeValue("2", Value::string("y")); }), KeyStatus::KeyDeleted);

        std::unique_ptr<Key> undone;
        EXPECT_THROW(store_.RunAtomically([&] {
            undone = root_->createKey("undone");
            undone->writeValue("1", Value::string("x"));
            throw std::runtime_error("inner fails");
        }),
                     std::runtime_error);
        // The key and its first value vanished with the inner work, while the outer transaction is
        // still running. Anything remembered about the key inside the inner call must be forgotten
        // with it.
        EXPECT_EQ(StatusOf([&] { undone->writeValue("2", Value::string("y")); }), KeyStatus::KeyDeleted);
    });
    EXPECT_TRUE(other_->subkeyNames().empty());
}

TEST_F(RunAtomicallyTest, ReadingManyValuesAfterAWriteInsideSeesTheWrite) {
    // Big batches are read from one pass over the key's values for the transaction: a write must not leave it stale.
    auto group = root_->createKey("Big");
    std::vector<std::string> names;
    for (int i = 1; i <= 600; ++i) {
        names.push_back(std::to_string(i));
        group->writeValue(names.back(), Value::string("old " + names.back()));
    }
    const std::vector<std::string> firstBatch(names.begin(), names.begin() + 300);
    const std::vector<std::string> secondBatch(names.begin() + 300, names.end());
    store_.RunAtomically([&] {
        EXPECT_EQ(root_->readValuesAt("Big", firstBatch).front(), Value::string("old 1"));
        group->writeValue("301", Value::string("new 301"));
        group->deleteValue("600");
        const auto second = root_->readValuesAt("Big", secondBatch);
        EXPECT_EQ(second.front(), Value::string("new 301"));
        EXPECT_EQ(second.back(), std::nullopt);
        EXPECT_EQ(second[1], Value::string("old 302"));
        // another key's values are its own
        root_->createKey("Small")->writeValue("1", Value::string("small"));
        EXPECT_EQ(root_->readValuesAt("Small", firstBatch).front(), Value::string("small"));
        // values read inside an inner call that is undone are not what the key holds after it
        EXPECT_THROW(store_.RunAtomically([&] {
            group->writeValue("302", Value::string("undone 302"));
            EXPECT_EQ(root_->readValuesAt("Big", secondBatch)[1], Value::string("undone 302"));
            throw std::runtime_error("inner fails");
        }),
                     std::runtime_error);
        EXPECT_EQ(root_->readValuesAt("Big", secondBatch)[1], Value::string("old 302"));
    });
    store_.ReadAtomically([&] {
        EXPECT_EQ(root_->readValuesAt("Big", firstBatch)[300 - 1], Value::string("old 300"));
        EXPECT_EQ(root_->readValuesAt("Big", secondBatch).front(), Value::string("new 301"));
    });
}

} // namespace
} // namespace runbolt::test
