// SPDX-License-Identifier: GPL-3.0-or-later
// Keys nested deep: the store refuses to make one past the registry's 512 levels, and a tree of any depth a store may
// already hold (written by another tool) is renamed and deleted without exhausting the stack.
#include "TempDir.h"
#include "TempStore.h"
#include "store/GroupStore.h"
#include "store/SqliteFrameVfs.h"
#include "store/SqliteKeyStore.h"

#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <pthread.h>
#include <sqlite3.h>

using namespace runbolt;
using namespace runbolt::test;

namespace {

// levels names "d\d\…\d", levels deep.
std::string Chain(std::size_t levels) {
    std::string path;
    for (std::size_t i = 0; i < levels; ++i)
        path += i ? "\\d" : "d";
    return path;
}

KeyStatus StatusOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const KeyStoreError& failure) {
        EXPECT_NE(std::string(failure.what()).find("512 levels"), std::string::npos) << failure.what();
        return failure.status();
    }
    ADD_FAILURE() << "no failure";
    return KeyStatus::IoError;
}

// Runs work on a thread with a small stack, as a window's handler might have, and hands back what it threw.
std::exception_ptr OnSmallStack(const std::function<void()>& work) {
    struct Job {
        const std::function<void()>& work;
        std::exception_ptr failure;
    } job{work, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 512 * 1024);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        auto& job = *static_cast<Job*>(argument);
        try {
            job.work();
        } catch (...) {
            job.failure = std::current_exception();
        }
        return nullptr;
    };
    const int started = pthread_create(&thread, &attributes, run, &job);
    pthread_attr_destroy(&attributes);
    if (started != 0)
        return std::make_exception_ptr(std::runtime_error("pthread_create failed"));
    pthread_join(thread, nullptr);
    return job.failure;
}

// Hangs a chain of levels keys named "d" below the group, with the value "bottom" in the last, as another tool
// writing the file directly could.
void HangChain(const std::string& file, const std::string& group, int levels) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, FrameVfsName()), SQLITE_OK);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    const std::string sql =
        "BEGIN;"
        "CREATE TEMP TABLE base AS SELECT (SELECT max(id) FROM keys) AS top, g.id AS grp FROM keys g "
        "  WHERE g.fold = '" +
        group +
        "' AND g.parent = (SELECT id FROM keys WHERE fold = 'PLW');"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(levels) +
        ") "
        "INSERT INTO keys(id, parent, name, fold) SELECT top + i, CASE i WHEN 1 THEN grp ELSE top + i - 1 END, 'd', "
        "'D' "
        "  FROM n, base;"
        "INSERT INTO vals(key, name, fold, type, data) SELECT top + " +
        std::to_string(levels) +
        ", 'bottom', 'BOTTOM', 1, CAST('found' || char(0) AS BLOB) FROM base;"
        "COMMIT;";
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
}

} // namespace

TEST(DeepKeys, AreMadeDownTo512LevelsAndRefusedBelow) {
    TempDir dir;
    SqliteKeyStore hive((dir.path() / "registry.db").string());
    EXPECT_NO_THROW(hive.createKey(Chain(512)));
    EXPECT_EQ(StatusOf([&] { hive.createKey("e\\" + Chain(512)); }), KeyStatus::InvalidParameter);
    // counted from the top of the hive, whichever key the path starts from
    auto deep = hive.createKey(Chain(511));
    EXPECT_NO_THROW(deep->createKey("x"));
    EXPECT_EQ(StatusOf([&] { deep->createKey("y\\z"); }), KeyStatus::InvalidParameter);
    EXPECT_EQ(StatusOf([&] { deep->openKey("x")->writeValueAt("w", "1", Value::string("no")); }),
              KeyStatus::InvalidParameter);
    // nothing of a refused path is kept
    EXPECT_EQ(hive.createKey("")->subkeyNames(), std::vector<std::string>{"d"});
    EXPECT_EQ(deep->subkeyNames(), (std::vector<std::string>{"d", "x"}));
    EXPECT_TRUE(deep->openKey("x")->subkeyNames().empty());
}

// The value at the bottom of the chain of levels keys "d" below the group, or "" when the chain is not whole.
std::string Bottom(KeyStore& hive, const std::string& group, int levels) {
    std::unique_ptr<Key> key = hive.createKey("Software\\PLW\\" + group);
    for (int level = 0; level < levels; ++level) {
        if (key->subkeyNames() != std::vector<std::string>{"d"})
            return "";
        key = key->openKey("d");
    }
    const auto value = key->readValue("bottom");
    return value ? value->text() : "";
}

TEST(DeepKeys, AGroupHoldingAChainFarPastTheLimitIsDeletedOnASmallStackAndNotRenamedIntoIt) {
    constexpr int kLevels = 20000;
    TempDir dir;
    const std::string file = (dir.path() / "registry.db").string();
    SqliteKeyStore hive(file);
    GroupStore groups(hive);
    groups.WriteEntry("Deep", "Nos", "0");
    groups.WriteEntry("Within", "Nos", "0");
    HangChain(file, "DEEP", kLevels);
    HangChain(file, "WITHIN", 509 - 3); // the group itself is 3 levels down

    // a rename would make keys past the limit: refused, saying why, and the group stays whole
    const std::exception_ptr failure =
        OnSmallStack([&] { hive.RunAtomically([&] { groups.MoveGroup("Deep", "Deeper"); }); });
    try {
        std::rethrow_exception(failure);
    } catch (const StoreError& error) {
        EXPECT_STREQ(error.what(), "Failed to create key d");
        EXPECT_NE(error.cause().find("512 levels"), std::string::npos) << error.cause();
    } catch (...) {
        ADD_FAILURE() << "the rename did not fail with a StoreError";
    }
    EXPECT_FALSE(groups.GroupExists("Deeper"));
    EXPECT_EQ(Bottom(hive, "Deep", kLevels), "found");
    // one within the limit is renamed whole
    ASSERT_EQ(OnSmallStack([&] { hive.RunAtomically([&] { groups.MoveGroup("Within", "Moved"); }); }), nullptr);
    EXPECT_EQ(Bottom(hive, "Moved", 509 - 3), "found");

    bool erased = false;
    ASSERT_EQ(OnSmallStack([&] {
                  hive.RunAtomically([&] { erased = groups.EraseGroup("Deep") && groups.EraseGroup("Moved"); });
              }),
              nullptr);
    EXPECT_TRUE(erased);
    std::vector<std::string> listed;
    groups.ListGroups(listed);
    EXPECT_TRUE(listed.empty());
}
