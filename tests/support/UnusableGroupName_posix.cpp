// SPDX-License-Identifier: GPL-3.0-or-later
// An unusable group name written into the store file through SQLite itself, and the store's VFS, which keeps each
// page's checksum.
#include "UnusableGroupName.h"

#include "store/SqliteFrameVfs.h"

#include <sqlite3.h>

#include <memory>

namespace runbolt::test {

// Opens a second connection to the store's file and inserts one row into keys beneath
// Software\PLW, bypassing the store's own code. The name is bound with its length, so a NUL inside
// it is kept.
bool WriteUnusableGroupName(const TempStore& store, const std::string& name) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(store.File().c_str(), &raw, SQLITE_OPEN_READWRITE, FrameVfsName());
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    // SQLite usually returns a handle even when opening fails, so db owns it before this check.
    if (opened != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db.get(), 5000);
    sqlite3_stmt* statement = nullptr;
    const char* sql = "INSERT INTO keys(parent, name, fold) SELECT plw.id, ?1, upper(?1) FROM keys plw "
                      "JOIN keys software ON plw.parent = software.id "
                      "WHERE software.parent = 1 AND software.fold = 'SOFTWARE' AND plw.fold = 'PLW'";
    if (sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> insert(statement, &sqlite3_finalize);
    sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    // If the PLW key does not exist, the SELECT yields no row and the step still ends in
    // SQLITE_DONE; only the change count shows that nothing was added.
    return sqlite3_step(statement) == SQLITE_DONE && sqlite3_changes(db.get()) == 1;
}

} // namespace runbolt::test
