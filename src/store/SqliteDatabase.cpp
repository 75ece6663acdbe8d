// SPDX-License-Identifier: GPL-3.0-or-later
// The connection's statements and transactions.
#include "store/SqliteDatabase.h"
#include "store/SqliteFrameVfs.h"

#include <cstdint>
#include <cstring>

namespace runbolt::sqlite {

void Database::Fail(int code, const Form& doing) const {
    lastNoRoomReason_ = Wording();
    if (code == SQLITE_IOERR_DATA)
        if (const auto page = TakeChecksumMismatch())
            Throw(KeyStatus::IoError, DamagedPage(Named(), file, *page));
    const bool refusedWrite = !readOnlyBecause.empty() && (code & 0xFF) == SQLITE_READONLY;
    const Wording reason = refusedWrite ? readOnlyBecause : Reason(connection.get(), code);
    lastNoRoomReason_ = NoRoom(connection.get(), code) ? reason : Wording();
    Throw(KeyStatus::IoError, Wording(refusedWrite ? said::kCannotWriteTo : doing, {Named(), reason}));
}

void Database::FailOpen(const Wording& reason) const {
    Throw(KeyStatus::IoError, Wording(said::kCannotOpen, {Named(), reason}));
}

Database::~Database() {
    int moved = 0;
    if (connection && stampLogs && wroteUncounted && depth == 0 && !LogFolded() &&
        sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && !moved)
        TryRun(Sql::CountWrites);
}

void Database::Checkpoint() noexcept {
    if (depth != 0 || !stampLogs || !TryRun(Sql::CountWrites)) {
        checkpointDue = false;
        return;
    }
    wroteUncounted = false;
    sqlite3_wal_checkpoint_v2(connection.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    checkpointDue = false; // the raise's own commit found the log long too
}

bool Database::LogFolded() {
    // As SQLite documents the index: the first copy of its header holds the last frame of the log (mxFrame) at byte
    // 16, the checkpoint information after both copies how many frames are in the file (nBackfill) at byte 96, both
    // in the machine's own byte order. SQLite's own mapping is read, never a descriptor of this program's: closing
    // one would drop the locks SQLite holds on the file.
    const volatile unsigned char* index = LogIndexOf(connection.get());
    if (!index)
        return false;
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        unsigned char bytes[sizeof value];
        for (std::size_t i = 0; i < sizeof value; ++i)
            bytes[i] = index[at + i];
        std::memcpy(&value, bytes, sizeof value);
        return value;
    };
    return word(96) == word(16);
}

void Database::CheckInPlace() const {
    int moved = 0;
    if (sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        Throw(KeyStatus::IoError, Wording(said::kCannotWriteTo, {Named(), said::kMovedWhileOpen}));
}

sqlite3_stmt* Database::PrepareBatchWrite(std::size_t count) {
    if (batchWrites[count])
        return batchWrites[count].get();
    std::string sql = "INSERT INTO vals(key, name, fold, type, data) SELECT ?1, column1, column2, column3, column4 "
                      "FROM (VALUES ";
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t first = 4 * k + 2;
        sql += (k ? ", (?" : "(?") + std::to_string(first) + ", ?" + std::to_string(first + 1) + ", ?" +
               std::to_string(first + 2) + ", ?" + std::to_string(first + 3) + ")";
    }
    sql += ") WHERE true ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data";
    return Prepare(batchWrites[count], sql.c_str());
}

bool Database::TryRun(Sql which) noexcept {
    sqlite3_stmt* statement = nullptr;
    try {
        statement = Prepare(which);
    } catch (...) {
        return false;
    }
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE;
}

void Database::Run(Sql which, const Form& doing) {
    sqlite3_stmt* statement = Prepare(which);
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code != SQLITE_DONE)
        Fail(code, doing);
}

void Database::Execute(const char* sql, const Form& doing) {
    char* message = nullptr;
    const int code = sqlite3_exec(connection.get(), sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    if (code != SQLITE_OK)
        Fail(code, doing);
}

Transaction::Transaction(Database& db, Kind kind) : db_(db), outer_(db.depth == 0) {
    if (outer_ && kind == Write)
        db_.BeforeWrite();
    db_.Run(outer_ ? (kind == Write ? Sql::BeginImmediate : Sql::Begin) : Sql::Savepoint,
            kind == Write ? said::kCannotWriteTo : said::kCannotRead);
    ++db_.depth;
    // Holding the write lock, nothing can be added to the log before this commits: when all of it is in the file,
    // this transaction may start a new log, and marks it as written on the file as it stands.
    if (outer_ && kind == Write && db_.stampLogs && db_.LogFolded()) {
        try {
            db_.Run(Sql::StampLog, said::kCannotWriteTo);
        } catch (...) {
            --db_.depth;
            db_.TryRun(Sql::Rollback);
            throw;
        }
    }
    if (outer_) {
        cache_.emplace();
        db_.cache_ = &*cache_;
    }
}

Transaction::~Transaction() {
    if (done_)
        return;
    if (auto* cache = db_.Cache(); cache && !outer_)
        cache->Undone();
    End();
    if (sqlite3_get_autocommit(db_.connection.get()))
        return; // SQLite already undid it
    if (outer_)
        db_.TryRun(Sql::Rollback);
    else if (db_.TryRun(Sql::RollbackTo))
        db_.TryRun(Sql::Release);
}

void Transaction::Commit() {
    db_.Run(outer_ ? Sql::Commit : Sql::Release, said::kCannotWriteTo);
    End();
    if (outer_ && db_.checkpointDue)
        db_.Checkpoint();
}

void Transaction::End() {
    done_ = true;
    --db_.depth;
    if (outer_)
        db_.cache_ = nullptr;
}

} // namespace runbolt::sqlite
