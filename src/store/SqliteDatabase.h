// SPDX-License-Identifier: GPL-3.0-or-later
// One connection to the store's file: its cached statements, one use of a statement (Query), one operation's
// transaction (Transaction) and what a transaction may remember while it is open (TransactionCache).
#pragma once

#include "store/KeyStore.h"
#include "store/SqliteFailure.h"
#include "store/SqliteSchema.h"
#include "store/SqliteTexts.h"

#include <sqlite3.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace runbolt::sqlite {

// Values written by one statement when many go to one key inside a transaction: each statement costs about as much
// again as the rows it writes.
constexpr std::size_t kWriteBatch = 16;

struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// What reads and writes inside one transaction learn and may use until it ends: made when the outermost transaction
// begins and gone when it ends, so it never outlives the snapshot of the store it describes.
class TransactionCache {
public:
    // Every value of one key, in fold order: reading a big group a batch at a time then reads it once.
    struct Values {
        std::int64_t key;
        std::vector<std::pair<std::string, Value>> values;
    };
    const Values* ValuesOf(std::int64_t key) const { return values_ && values_->key == key ? &*values_ : nullptr; }
    void KeepValues(Values values) { values_ = std::move(values); }

    // The last key a write proved to exist: nothing can delete it but this connection, through a key deletion, so
    // later writes to it need not look it up.
    bool Proved(std::int64_t key) const { return provedKey_ == key; }
    void Prove(std::int64_t key) { provedKey_ = key; }

    // A value was written or deleted: the values read no longer hold.
    void ValuesChanged() { values_.reset(); }
    // A key was deleted, or a savepoint undone (which may undo a key's creation and a value's write).
    void Undone() {
        values_.reset();
        provedKey_.reset();
    }

private:
    std::optional<Values> values_;
    std::optional<std::int64_t> provedKey_;
};

struct Database {
    // The file itself, every symbolic link on the way followed: what SQLite opens and every check looks at, so that
    // the log checked is the one SQLite uses, beside the real file.
    std::string file;
    // The store as messages name it, quoted: "FILE", or "LINK" (a link to "FILE") when it was named through a link.
    Wording named;
    // Whether this open made the store: there was no file, and the one it made was put in place.
    bool made = false;
    Connection connection; // declared first so that it closes after the statements are finalized
    std::array<Statement, static_cast<std::size_t>(Sql::Count)> statements;
    std::array<Statement, kWriteBatch + 1> batchWrites; // by the number of values they write
    int depth = 0;                                      // transactions and savepoints open on the connection
    // Why the store was opened for reading only, from its file alone: "" when it is open for writing.
    Wording readOnlyBecause;
    // Set while the store is read only for want of room: tries to open it for writing again (after room was made),
    // leaving it read only when it still cannot be.
    void (*reopenForWriting)(Database&) = nullptr;
    // Whether the store has its logbook, so that the first write of each new log marks the log as this file's.
    bool stampLogs = false;
    // The log has grown long enough to be copied into the file, as soon as the commit that found it so has ended.
    bool checkpointDue = false;
    // Whether this connection began a write since it last raised the logbook's count of writes.
    bool wroteUncounted = false;
    // Closing the connection may copy the log into the file: a connection that wrote raises the log's count of
    // writes first. One that only read changes nothing.
    ~Database();
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    // The open write or read transaction's cache; null outside one, and once SQLite has undone the transaction on
    // its own (a failed commit, a full disk), so that nothing learnt in it is used after.
    TransactionCache* Cache() { return cache_ && !sqlite3_get_autocommit(connection.get()) ? cache_ : nullptr; }

    // doing: the form of what could not be done ("Cannot read the group store %1: %2").
    [[noreturn]] void Fail(int code, const Form& doing) const;
    // The store cannot be opened, for reason; KeyStoreError(IoError) naming it.
    [[noreturn]] void FailOpen(const Wording& reason) const;
    // named, or the file quoted before it is set.
    Wording Named() const { return named.empty() ? Wording(said::kQuoted, {file}) : named; }
    // Whether the last failure thrown was for want of room on the disk (or under the file size limit), and its reason.
    bool FailedForNoRoom() const { return !lastNoRoomReason_.empty(); }
    const Wording& NoRoomReason() const { return lastNoRoomReason_; }
    void Check(int code, const Form& doing = said::kCannotUse) const {
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
            Fail(code, doing);
    }
    // A store file removed or replaced while open (its folder deleted, say) would take every later write into a
    // file that nobody opens again: refused before a write starts, so that nothing is said to be saved that is not
    // in the file at the store's path.
    void CheckInPlace() const;
    // A write transaction, or a write outside one, is about to begin.
    void BeforeWrite() {
        if (reopenForWriting)
            reopenForWriting(*this);
        CheckInPlace();
        if (checkpointDue)
            Checkpoint();
        wroteUncounted = true;
    }
    // Copies the log into the file as far as no reader holds it back, after raising the logbook's count of writes
    // in the log: a copy of the log taken before counts fewer than the file then holds, and is told from it.
    void Checkpoint() noexcept;
    // Whether the log holds nothing the file does not (it is empty, or all of it was copied into the file): the next
    // commit may then start a new log, which must carry the logbook's mark. False when that cannot be told.
    bool LogFolded();
    // Whether a write outside a transaction must become one, to mark the new log it may start.
    bool WriteStartsLog() { return depth == 0 && stampLogs && LogFolded(); }
    // A value is about to be written or deleted outside or inside a transaction.
    void BeforeValueWrite() {
        if (depth == 0)
            BeforeWrite(); // a transaction checked when it began
        if (auto* cache = Cache())
            cache->ValuesChanged();
    }

    sqlite3_stmt* Prepare(Sql which) { return Prepare(statements[static_cast<std::size_t>(which)], SqlText(which)); }
    sqlite3_stmt* Prepare(Statement& slot, const char* sql) {
        if (!slot) {
            sqlite3_stmt* statement = nullptr;
            Check(sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
            slot.reset(statement);
        }
        return slot.get();
    }
    // The statement that sets count values, parameters 4k+2 to 4k+5 for the k-th: name, fold, type, data, in the
    // key ?1 known to exist. As WriteKnownValue, one statement undone whole when it fails.
    sqlite3_stmt* PrepareBatchWrite(std::size_t count);
    // Drops every prepared statement, before the connection is replaced.
    void ForgetConnection() {
        statements = {};
        batchWrites = {};
    }

    // Runs a statement that returns no rows; true when it succeeded.
    bool TryRun(Sql which) noexcept;
    void Run(Sql which, const Form& doing);
    // Runs SQL text once, outside the cache: set-up only.
    void Execute(const char* sql, const Form& doing);

private:
    friend class Transaction;
    TransactionCache* cache_ = nullptr;
    mutable Wording lastNoRoomReason_; // nothing when the last failure was of another kind
};

// One use of a cached statement; leaves it reset and unbound for the next.
class Query {
public:
    Query(Database& db, Sql which) : db_(db), statement_(db.Prepare(which)) {}
    Query(Database& db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
    ~Query() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Query& Bind(int index, std::int64_t number) {
        db_.Check(sqlite3_bind_int64(statement_, index, number));
        return *this;
    }
    Query& Bind(int index, const std::string& text) {
        db_.Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // Binds text that the caller keeps unchanged until this query is gone: nothing is copied.
    Query& BindKept(int index, const std::string& text) {
        db_.Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
        return *this;
    }
    // Binds bytes that the caller keeps unchanged until this query is gone: nothing is copied.
    Query& BindBytesKept(int index, const std::vector<std::uint8_t>& bytes) {
        if (bytes.empty())
            db_.Check(sqlite3_bind_zeroblob(statement_, index, 0)); // a null pointer would bind NULL
        else
            db_.Check(
                sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC));
        return *this;
    }
    // Ready to run again with new values for the parameters bound since (the others keep theirs).
    void Rewind() { sqlite3_reset(statement_); }
    // True while there is a row to read.
    bool Step() {
        const int code = sqlite3_step(statement_);
        db_.Check(code);
        if (code == SQLITE_DONE && db_.checkpointDue && db_.depth == 0)
            db_.Checkpoint(); // a write on its own committed, and the log is long: copied into the file now
        return code == SQLITE_ROW;
    }
    std::int64_t Number(int column) const { return sqlite3_column_int64(statement_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }
    std::vector<std::uint8_t> Bytes(int column) const {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
        return bytes ? std::vector<std::uint8_t>(bytes, bytes + sqlite3_column_bytes(statement_, column))
                     : std::vector<std::uint8_t>();
    }
    int Changes() const { return sqlite3_changes(db_.connection.get()); }

private:
    Database& db_;
    sqlite3_stmt* statement_;
};

// One operation's transaction, or a savepoint inside an open one; undone unless committed. The outermost one owns
// the transaction's cache.
class Transaction {
public:
    enum Kind { Read, Write };
    Transaction(Database& db, Kind kind);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    void End();

    Database& db_;
    bool outer_;
    bool done_ = false;
    std::optional<TransactionCache> cache_; // the outermost transaction's only
};

} // namespace runbolt::sqlite
