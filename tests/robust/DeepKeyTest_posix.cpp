// SPDX-License-Identifier: GPL-3.0-or-later
// A tree of any depth a store file may already hold, written by another tool, is deleted without exhausting the
// stack and never renamed into keys past the limit. The store file alone: the registry makes no key past its limit,
// whoever writes it.
#include "DeepKeys.h"
#include "TempDir.h"
#include "store/GroupStore.h"
#include "store/SqliteFrameVfs.h"
#include "store/SqliteKeyStore.h"

#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

using namespace runbolt;
using namespace runbolt::test;

namespace {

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

TEST(DeepKeys, AGroupHoldingAChainFarPastTheLimitIsDeletedOnASmallStackAndNotRenamedIntoIt) {
    constexpr int kLevels = 20000;
    TempDir dir;
    const std::string file = (dir.path() / "registry.db").string();
    SqliteKeyStore hive(file);
    GroupStore groups(hive);
    groups.WriteEntry("Deep", "Nos", "0");
    HangChain(file, "DEEP", kLevels);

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

    bool erased = false;
    ASSERT_EQ(OnSmallStack([&] { hive.RunAtomically([&] { erased = groups.EraseGroup("Deep"); }); }), nullptr);
    EXPECT_TRUE(erased);
    std::vector<std::string> listed;
    groups.ListGroups(listed);
    EXPECT_TRUE(listed.empty());
}
