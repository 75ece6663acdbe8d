// The key store in one SQLite database: keys and values in two tables, names compared through an upper-cased column.
#include "SqliteKeyStore.h"
#include "RegistryFold.h"
#include "SqliteFrameVfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace runbolt {

namespace {

// Marks a database as a Runbolt store ("RBLT"), so that another program's database is never taken for one.
constexpr int kApplicationId = 0x52424C54;
// 2: names folded as the registry folds them (version 1 upper-cased some letters the registry keeps apart).
// 3: an index that holds each key's name beside its parent and fold, so listing subkeys reads no table row.
constexpr int kFormatVersion = 3;
// Small pages keep each commit's write to the log short: a value write touches one or two pages.
constexpr int kPageSize = 1024;
constexpr int kBusyTimeoutMs = 5000;
// Each checkpoint waits for the disk three times (the log, the database, the log's new header), which costs more
// than thousands of commits; a log of up to about 50 MB (reused in place and removed when the last program closes
// the store) makes that rare while saving many groups at once.
constexpr int kCheckpointPages = 50000;
// Reading this many values of a key at once inside a transaction reads all of its values once for the transaction.
constexpr std::size_t kSnapshotBatch = 256;
// Values written by one statement when many go to one key inside a transaction: each statement costs about as much
// again as the rows it writes.
constexpr std::size_t kWriteBatch = 16;

constexpr const char* kSchema = R"sql(
CREATE TABLE keys (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    parent INTEGER REFERENCES keys(id),
    name   TEXT NOT NULL,
    fold   TEXT NOT NULL
);
CREATE UNIQUE INDEX keys_by_name ON keys(parent, fold);
CREATE INDEX keys_listed ON keys(parent, fold, name);
CREATE TABLE vals (
    key  INTEGER NOT NULL REFERENCES keys(id),
    name TEXT NOT NULL,
    fold TEXT NOT NULL,
    type INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY (key, fold)
) WITHOUT ROWID;
INSERT INTO keys(id, parent, name, fold) VALUES (1, NULL, '', '');
)sql";

constexpr std::int64_t kTopKeyId = 1;

// Every statement the store runs, prepared once per connection and reused.
enum class Sql {
    Begin,
    BeginImmediate,
    Commit,
    Rollback,
    Savepoint,
    Release,
    RollbackTo,
    KeyIsTop,
    FindChild,
    InsertKey,
    ListChildren,
    HasChild,
    DeleteKeyValues,
    DeleteKey,
    ListValues,
    ReadValue,
    ListValueData,
    ReadChildValue,
    WriteValue,
    WriteChildValue,
    WriteKnownValue,
    DeleteValue,
    Count
};

constexpr std::array<const char*, static_cast<std::size_t>(Sql::Count)> kSql = {
    "BEGIN",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SAVEPOINT op",
    "RELEASE op",
    "ROLLBACK TO op",
    "SELECT parent IS NULL FROM keys WHERE id = ?1",
    "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2",
    "INSERT INTO keys(parent, name, fold) VALUES (?1, ?2, ?3)",
    "SELECT name FROM keys WHERE parent = ?1 ORDER BY fold",
    "SELECT 1 FROM keys WHERE parent = ?1 LIMIT 1",
    "DELETE FROM vals WHERE key = ?1",
    "DELETE FROM keys WHERE id = ?1",
    "SELECT name FROM vals WHERE key = ?1 ORDER BY fold",
    "SELECT type, data FROM vals WHERE key = ?1 AND fold = ?2",
    "SELECT fold, type, data FROM vals WHERE key = ?1 ORDER BY fold",
    "SELECT v.key IS NOT NULL, v.type, v.data FROM keys c LEFT JOIN vals v ON v.key = c.id AND v.fold = ?3 "
    "WHERE c.parent = ?1 AND c.fold = ?2",
    "INSERT INTO vals(key, name, fold, type, data) SELECT id, ?2, ?3, ?4, ?5 FROM keys WHERE id = ?1 "
    "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data",
    "INSERT INTO vals(key, name, fold, type, data) SELECT id, ?2, ?3, ?4, ?5 FROM keys WHERE parent = ?1 AND fold = ?6 "
    "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data",
    "INSERT INTO vals(key, name, fold, type, data) SELECT ?1, ?2, ?3, ?4, ?5 WHERE true "
    "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data",
    "DELETE FROM vals WHERE key = ?1 AND fold = ?2",
};

struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

[[noreturn]] void Throw(KeyStatus status, const std::string& what) {
    throw KeyStoreError(status, what);
}

// One key name: no NUL (the registry's text API cannot carry one) and within the length limit.
void CheckKeyName(const std::string& name) {
    if (name.find('\0') != std::string::npos)
        Throw(KeyStatus::InvalidParameter, "invalid parameter: a key name cannot hold a NUL character");
    if (Utf16Length(name) > kMaxKeyNameLength)
        Throw(KeyStatus::InvalidParameter, "invalid parameter: a key name is longer than 255 characters");
}

// The components of a path relative to a key: "\" separates, doubled and trailing ones count once, a leading
// one is refused, and the empty path is the key itself.
std::vector<std::string> SplitPath(const std::string& path) {
    if (!path.empty() && path.front() == '\\')
        Throw(KeyStatus::BadPathName, "bad path name: \"" + path + "\" starts with \"\\\"");
    std::vector<std::string> components;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start) {
            components.push_back(path.substr(start, end - start));
            CheckKeyName(components.back());
        }
        start = end + 1;
    }
    return components;
}

bool ValueNameFits(const std::string& name) {
    return name.find('\0') == std::string::npos && Utf16Length(name) <= kMaxValueNameLength;
}

// Whether code says that a file could not grow: the disk (or the user's quota, or the file size limit) is full.
bool NoRoom(sqlite3* connection, int code) {
    if ((code & 0xFF) == SQLITE_FULL)
        return true;
    if ((code & 0xFF) != SQLITE_IOERR)
        return false;
    for (const int systemError : {connection ? sqlite3_system_errno(connection) : 0, LastWriteError()}) {
#ifdef EDQUOT
        if (systemError == EDQUOT)
            return true;
#endif
        if (systemError == ENOSPC || systemError == EFBIG)
            return true;
    }
    return false;
}

// The reason a person reads for an SQLite failure.
std::string Reason(sqlite3* connection, int code) {
    std::string reason;
    switch (code & 0xFF) {
    case SQLITE_NOTADB:
        reason = "it is not a database file";
        break;
    case SQLITE_CORRUPT:
        reason = "the database is damaged";
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        reason = "another program held it locked for longer than " + std::to_string(kBusyTimeoutMs / 1000) + " s";
        break;
    case SQLITE_READONLY:
        reason = "it cannot be written";
        break;
    case SQLITE_FULL:
        reason = "the disk is full";
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        reason = "permission denied";
        break;
    default:
        reason = sqlite3_errstr(code);
        break;
    }
    const int systemError = connection ? sqlite3_system_errno(connection) : 0;
    if (NoRoom(connection, code))
        reason = "the disk is full";
    if (systemError != 0 && ((code & 0xFF) == SQLITE_CANTOPEN || (code & 0xFF) == SQLITE_IOERR))
        reason += std::string(" (") + std::strerror(systemError) + ")";
    return reason;
}

} // namespace

struct SqliteKeyStore::Database {
    std::string file;
    Connection connection; // declared first so that it closes after the statements are finalized
    std::array<Statement, static_cast<std::size_t>(Sql::Count)> statements;
    std::array<Statement, kWriteBatch + 1> batchWrites; // by the number of values they write
    int depth = 0;                                      // transactions and savepoints open on the connection
    bool readOnlyForNoRoom = false; // opened for reading only, because the disk had no room for the store's log
    // Every value of one key, in fold order, as read inside the transaction open now: reading a big group a batch
    // at a time then reads it once. Dropped when that transaction ends and at every write, so it never differs
    // from what the store holds.
    struct ValueSnapshot {
        std::optional<std::int64_t> key;
        std::vector<std::pair<std::string, Value>> values;
    } snapshot;
    void ForgetSnapshot() { snapshot = {}; }
    // The last key a write proved to exist in the write transaction open now: nothing can delete it but this
    // connection, through deleteKey, so later writes to it need not look it up. Forgotten when that transaction
    // ends, when a savepoint inside it is undone (which may undo the key's creation) and at every key deletion.
    std::optional<std::int64_t> writtenKey;

    [[noreturn]] void Fail(int code, const std::string& doing) const {
        const std::string reason =
            readOnlyForNoRoom && (code & 0xFF) == SQLITE_READONLY ? "the disk is full" : Reason(connection.get(), code);
        Throw(KeyStatus::IoError, "Cannot " + doing + " the group store \"" + file + "\": " + reason + ".");
    }
    void Check(int code, const char* doing = "use") const {
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
            Fail(code, doing);
    }

    // A store file removed or replaced while open (its folder deleted, say) would take every later write into a
    // file that nobody opens again: refused before a write starts, so that nothing is said to be saved that is not
    // in the file at the store's path.
    void CheckInPlace() const {
        int moved = 0;
        if (sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
            Throw(KeyStatus::IoError, "Cannot write to the group store \"" + file +
                                          "\": the file was removed or replaced while it was open.");
    }

    sqlite3_stmt* Prepare(Sql which) {
        return Prepare(statements[static_cast<std::size_t>(which)], kSql[static_cast<std::size_t>(which)]);
    }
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
    sqlite3_stmt* PrepareBatchWrite(std::size_t count) {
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

    // Runs a statement that returns no rows; true when it succeeded.
    bool TryRun(Sql which) noexcept {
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
    void Run(Sql which, const char* doing) {
        sqlite3_stmt* statement = Prepare(which);
        const int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (code != SQLITE_DONE)
            Fail(code, doing);
    }
    // Runs SQL text once, outside the cache: set-up only.
    void Execute(const char* sql, const char* doing) {
        char* message = nullptr;
        const int code = sqlite3_exec(connection.get(), sql, nullptr, nullptr, &message);
        sqlite3_free(message);
        if (code != SQLITE_OK)
            Fail(code, doing);
    }
};

namespace {

using Database = SqliteKeyStore::Database;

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
        return code == SQLITE_ROW;
    }
    std::int64_t Number(int column) const { return sqlite3_column_int64(statement_, column); }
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

// One operation's transaction, or a savepoint inside an open one; undone unless committed.
class Transaction {
public:
    enum Kind { Read, Write };
    Transaction(Database& db, Kind kind) : db_(db), outer_(db.depth == 0) {
        if (outer_ && kind == Write)
            db_.CheckInPlace();
        db_.Run(outer_ ? (kind == Write ? Sql::BeginImmediate : Sql::Begin) : Sql::Savepoint,
                kind == Write ? "write to" : "read");
        ++db_.depth;
        if (outer_) {
            db_.ForgetSnapshot();
            db_.writtenKey.reset();
        }
    }
    ~Transaction() {
        if (done_)
            return;
        --db_.depth;
        if (outer_)
            db_.ForgetSnapshot();
        db_.writtenKey.reset();
        if (sqlite3_get_autocommit(db_.connection.get()))
            return; // SQLite already undid it
        if (outer_)
            db_.TryRun(Sql::Rollback);
        else if (db_.TryRun(Sql::RollbackTo))
            db_.TryRun(Sql::Release);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() {
        db_.Run(outer_ ? Sql::Commit : Sql::Release, "write to");
        done_ = true;
        --db_.depth;
        if (outer_) {
            db_.ForgetSnapshot();
            db_.writtenKey.reset();
        }
    }

private:
    Database& db_;
    bool outer_;
    bool done_ = false;
};

class SqliteKey : public Key {
public:
    // depth: how many levels below the top of the hive the key is.
    SqliteKey(std::shared_ptr<Database> db, std::int64_t id, std::size_t depth)
        : db_(std::move(db)), id_(id), depth_(depth) {}

    std::unique_ptr<Key> createKey(const std::string& path) override {
        const auto components = SplitPath(path);
        // Most calls open a key that exists: find it without taking the write lock. A miss is looked into under
        // that lock, where this key's own existence is checked anyway.
        if (const auto found = Find(components, false))
            return std::make_unique<SqliteKey>(db_, *found, depth_ + components.size());
        // Inside a write transaction nothing else can have made the one missing key since it was looked for, and
        // making it is one statement: that needs neither a savepoint nor a second look.
        if (components.size() == 1 && sqlite3_txn_state(db_->connection.get(), "main") == SQLITE_TXN_WRITE) {
            CheckAlive();
            const auto& name = components.front();
            return std::make_unique<SqliteKey>(db_, MakeChild(id_, depth_ + 1, name, RegistryFold(name)), depth_ + 1);
        }
        Transaction transaction(*db_, Transaction::Write);
        CheckAlive();
        const auto made = Walk(components, true);
        transaction.Commit();
        return std::make_unique<SqliteKey>(db_, *made, depth_ + components.size());
    }

    std::unique_ptr<Key> openKey(const std::string& path) override {
        const auto components = SplitPath(path);
        const auto found = Find(components);
        if (!found)
            Throw(KeyStatus::NotFound, "file not found: no key \"" + path + "\"");
        return std::make_unique<SqliteKey>(db_, *found, depth_ + components.size());
    }

    std::vector<std::string> subkeyNames() override { return Names(Sql::ListChildren); }
    std::vector<std::string> valueNames() override { return Names(Sql::ListValues); }

    // The calls the windows make most are one statement each, one implicit transaction. What they find proves
    // that this key still exists (a key goes together with its values, and never while it has subkeys); only
    // when they find nothing is that asked separately.
    std::optional<Value> readValue(const std::string& name) override {
        if (ValueNameFits(name)) {
            Query query(*db_, Sql::ReadValue);
            query.Bind(1, id_).Bind(2, RegistryFold(name));
            if (query.Step())
                return Value{static_cast<ValueType>(query.Number(0)), query.Bytes(1)};
        }
        CheckAlive();
        return std::nullopt;
    }

    // Showing a group reads each of its entries this way, one after another: the one key name needs no splitting.
    std::optional<Value> readValueAt(const std::string& path, const std::string& name) override {
        const bool oneName = !path.empty() && path.find('\\') == std::string::npos;
        if (oneName)
            CheckKeyName(path);
        if (!ValueNameFits(name) || (!oneName && SplitPath(path).size() != 1))
            return Key::readValueAt(path, name);
        const std::string child = RegistryFold(oneName ? path : SplitPath(path).front());
        const std::string folded = RegistryFold(name);
        {
            Query query(*db_, Sql::ReadChildValue);
            query.Bind(1, id_).BindKept(2, child).BindKept(3, folded);
            if (query.Step()) {
                if (query.Number(0) == 0)
                    return std::nullopt;
                return Value{static_cast<ValueType>(query.Number(1)), query.Bytes(2)};
            }
        }
        CheckAlive();
        Throw(KeyStatus::NotFound, "file not found: no key \"" + path + "\"");
    }

    // Showing a group reads its entries a batch at a time, inside one read transaction. A small batch looks each
    // value up by name; a big one reads every value of the key once for that transaction and takes the rest of
    // the batches from there. Either way reading a whole group costs in proportion to its size.
    std::vector<std::optional<Value>> readValuesAt(const std::string& path,
                                                   const std::vector<std::string>& names) override {
        const bool oneName = !path.empty() && path.find('\\') == std::string::npos;
        if (!oneName)
            return Key::readValuesAt(path, names);
        CheckKeyName(path);
        std::vector<std::optional<Value>> values(names.size());
        const bool insideTransaction = db_->depth > 0;
        Transaction transaction(*db_, Transaction::Read);
        std::optional<std::int64_t> child;
        {
            Query find(*db_, Sql::FindChild);
            const std::string folded = RegistryFold(path);
            find.Bind(1, id_).BindKept(2, folded);
            if (find.Step())
                child = find.Number(0);
        }
        if (!child) {
            CheckAlive();
            Throw(KeyStatus::NotFound, "file not found: no key \"" + path + "\"");
        }
        auto& snapshot = db_->snapshot;
        if (insideTransaction && (snapshot.key == child || names.size() >= kSnapshotBatch)) {
            if (snapshot.key != child) {
                snapshot.values.clear();
                Query scan(*db_, Sql::ListValueData);
                scan.Bind(1, *child);
                while (scan.Step())
                    snapshot.values.emplace_back(scan.Text(0),
                                                 Value{static_cast<ValueType>(scan.Number(1)), scan.Bytes(2)});
                snapshot.key = child;
            }
            const auto byFold = [](const std::pair<std::string, Value>& entry, const std::string& folded) {
                return entry.first < folded;
            };
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (!ValueNameFits(names[i]))
                    continue;
                const std::string folded = RegistryFold(names[i]);
                const auto found = std::lower_bound(snapshot.values.begin(), snapshot.values.end(), folded, byFold);
                if (found != snapshot.values.end() && found->first == folded)
                    values[i] = found->second;
            }
        } else {
            Query read(*db_, Sql::ReadValue);
            read.Bind(1, *child);
            std::string folded;
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (!ValueNameFits(names[i]))
                    continue;
                folded = RegistryFold(names[i]);
                read.Rewind();
                read.BindKept(2, folded);
                if (read.Step())
                    values[i] = Value{static_cast<ValueType>(read.Number(0)), read.Bytes(1)};
            }
        }
        transaction.Commit();
        return values;
    }

    void writeValue(const std::string& name, const Value& value) override {
        if (!ValueNameFits(name))
            Throw(KeyStatus::InvalidParameter, "invalid parameter: a value name is too long or holds a NUL");
        if (!Upsert(Sql::WriteValue, id_, name, RegistryFold(name), value))
            ThrowDeleted();
    }

    // An import writes many values into each key it makes, inside one transaction: once a first write has proved
    // the key, the rest go a batch to a statement. A batch stops before a name it cannot hold (one that does not
    // fit, or a second spelling of a name in it), which is then written on its own.
    void writeValues(const std::vector<ValueToWrite>& values) override {
        std::array<std::string, kWriteBatch> folded;
        std::size_t i = 0;
        while (i < values.size()) {
            std::size_t count = 0;
            if (db_->writtenKey == id_ && !sqlite3_get_autocommit(db_->connection.get())) {
                for (; count < kWriteBatch && i + count < values.size(); ++count) {
                    const auto& name = values[i + count].name;
                    if (!ValueNameFits(name))
                        break;
                    folded[count] = RegistryFold(name);
                    if (std::find(folded.begin(), folded.begin() + count, folded[count]) != folded.begin() + count)
                        break;
                }
            }
            if (count < 2) {
                writeValue(values[i].name, values[i].value);
                ++i;
                continue;
            }
            db_->ForgetSnapshot();
            Query query(*db_, db_->PrepareBatchWrite(count));
            query.Bind(1, id_);
            for (std::size_t k = 0; k < count; ++k) {
                const auto& value = values[i + k];
                const int first = static_cast<int>(4 * k + 2);
                query.BindKept(first, value.name).BindKept(first + 1, folded[k]);
                query.Bind(first + 2, static_cast<std::int64_t>(value.value.type))
                    .BindBytesKept(first + 3, value.value.data);
            }
            query.Step();
            i += count;
        }
    }

    // Saving a group writes into one key directly below this one, which usually exists: that is one statement,
    // one commit. A missing key is made and written in one transaction, so a save is one commit either way.
    void writeValueAt(const std::string& path, const std::string& name, const Value& value) override {
        std::vector<std::string> components;
        AsKeyCreation([&] { components = SplitPath(path); });
        if (components.size() != 1 || !ValueNameFits(name))
            return Key::writeValueAt(path, name, value);
        const std::string foldedName = RegistryFold(name);
        const std::string foldedChild = RegistryFold(components.front());
        bool written = false;
        try {
            written = Upsert(Sql::WriteChildValue, id_, name, foldedName, value, &foldedChild);
        } catch (const KeyStoreError& failure) {
            // One statement both finds the key and sets the value, so a failure before either (the store held by
            // another program, say) is a failure to make the key when there is none: asked without the write lock.
            std::optional<std::int64_t> found;
            try {
                found = Find(components, false);
            } catch (const KeyStoreError&) {
            }
            if (!found)
                throw KeyCreateError(failure.status(), failure.what());
            throw;
        }
        if (written)
            return;
        std::optional<Transaction> transaction;
        std::optional<std::int64_t> made;
        AsKeyCreation([&] {
            transaction.emplace(*db_, Transaction::Write);
            CheckAlive();
            made = Walk(components, true);
        });
        if (!Upsert(Sql::WriteValue, *made, name, foldedName, value))
            ThrowDeleted();
        AsKeyCreation([&] { transaction->Commit(); }); // a key not committed was not made
    }

    void deleteValue(const std::string& name) override {
        int deleted = 0;
        if (ValueNameFits(name)) {
            if (db_->depth == 0)
                db_->CheckInPlace();
            db_->ForgetSnapshot();
            Query query(*db_, Sql::DeleteValue);
            query.Bind(1, id_).Bind(2, RegistryFold(name));
            query.Step();
            deleted = query.Changes();
        }
        if (deleted == 0) {
            CheckAlive();
            Throw(KeyStatus::NotFound, "file not found: no value \"" + name + "\"");
        }
    }

    void deleteKey(const std::string& path) override {
        const auto components = SplitPath(path);
        Transaction transaction(*db_, Transaction::Write);
        CheckAlive();
        const auto found = Walk(components, false);
        if (!found)
            Throw(KeyStatus::NotFound, "file not found: no key \"" + path + "\"");
        if (IsTop(*found))
            Throw(KeyStatus::AccessDenied, "access denied: the top of the hive cannot be deleted");
        {
            Query children(*db_, Sql::HasChild);
            children.Bind(1, *found);
            if (children.Step())
                Throw(KeyStatus::AccessDenied, "access denied: key \"" + path + "\" still has subkeys");
        }
        db_->ForgetSnapshot();
        db_->writtenKey.reset();
        {
            Query values(*db_, Sql::DeleteKeyValues);
            values.Bind(1, *found).Step();
        }
        {
            Query key(*db_, Sql::DeleteKey);
            key.Bind(1, *found).Step();
        }
        transaction.Commit();
    }

private:
    // Whether the key id is the top of the hive; throws KeyDeleted when it no longer exists.
    bool IsTop(std::int64_t id) {
        Query query(*db_, Sql::KeyIsTop);
        query.Bind(1, id);
        if (!query.Step())
            ThrowDeleted();
        return query.Number(0) != 0;
    }
    void CheckAlive() { IsTop(id_); }
    [[noreturn]] static void ThrowDeleted() {
        Throw(KeyStatus::KeyDeleted, "key deleted: the key was deleted through another handle");
    }
    // Sets the value in the key id, or with a child's folded name in that child of id; false when there was no
    // such key.
    bool Upsert(Sql which, std::int64_t id, const std::string& name, const std::string& folded, const Value& value,
                const std::string* child = nullptr) {
        if (db_->depth == 0)
            db_->CheckInPlace(); // a transaction checked when it began
        db_->ForgetSnapshot();
        // Inside a write transaction, a key just written to is known to exist.
        const bool known = !child && db_->writtenKey == id && !sqlite3_get_autocommit(db_->connection.get());
        Query query(*db_, known ? Sql::WriteKnownValue : which);
        query.Bind(1, id).BindKept(2, name).BindKept(3, folded).Bind(4, static_cast<std::int64_t>(value.type));
        query.BindBytesKept(5, value.data);
        if (child)
            query.BindKept(6, *child);
        query.Step();
        if (query.Changes() == 0)
            return false;
        if (!child && db_->depth > 0)
            db_->writtenKey = id;
        return true;
    }
    // Runs step, whose failures mean that a key could not be had.
    template <class Step> static void AsKeyCreation(Step&& step) {
        try {
            step();
        } catch (const KeyCreateError&) {
            throw;
        } catch (const KeyStoreError& failure) {
            throw KeyCreateError(failure.status(), failure.what());
        }
    }

    // The key at the components below this one, or nothing; one statement for the usual single component.
    // Unless told otherwise, nothing found is only an answer while this key itself still exists.
    std::optional<std::int64_t> Find(const std::vector<std::string>& components, bool checkAlive = true) {
        if (components.size() == 1) {
            {
                Query query(*db_, Sql::FindChild);
                query.Bind(1, id_).Bind(2, RegistryFold(components.front()));
                if (query.Step())
                    return query.Number(0);
            }
            if (checkAlive)
                CheckAlive();
            return std::nullopt;
        }
        Transaction transaction(*db_, Transaction::Read);
        CheckAlive();
        const auto found = Walk(components, false);
        transaction.Commit();
        return found;
    }

    // The id of the key at the components below this one; creates missing levels when asked, else nothing.
    std::optional<std::int64_t> Walk(const std::vector<std::string>& components, bool create) {
        std::int64_t current = id_;
        std::size_t level = depth_;
        for (const auto& component : components) {
            ++level;
            const std::string folded = RegistryFold(component);
            std::optional<std::int64_t> child;
            {
                Query find(*db_, Sql::FindChild);
                find.Bind(1, current).Bind(2, folded);
                if (find.Step())
                    child = find.Number(0);
            }
            if (!child) {
                if (!create)
                    return std::nullopt;
                child = MakeChild(current, level, component, folded);
            }
            current = *child;
        }
        return current;
    }

    // Makes the key name, which parent lacks, at level levels below the top of the hive; its id.
    std::int64_t MakeChild(std::int64_t parent, std::size_t level, const std::string& name, const std::string& folded) {
        if (level > kMaxKeyDepth)
            Throw(KeyStatus::InvalidParameter, "invalid parameter: a key cannot be nested more than " +
                                                   std::to_string(kMaxKeyDepth) + " levels deep");
        Query insert(*db_, Sql::InsertKey);
        insert.Bind(1, parent).BindKept(2, name).BindKept(3, folded).Step();
        return sqlite3_last_insert_rowid(db_->connection.get());
    }

    std::vector<std::string> Names(Sql which) {
        Transaction transaction(*db_, Transaction::Read);
        CheckAlive();
        std::vector<std::string> names;
        {
            Query query(*db_, which);
            query.Bind(1, id_);
            while (query.Step())
                names.push_back(query.Text(0));
        }
        transaction.Commit();
        return names;
    }

    std::shared_ptr<Database> db_;
    std::int64_t id_;
    std::size_t depth_;
};

[[noreturn]] void FailOpen(const std::string& file, const std::string& reason) {
    Throw(KeyStatus::IoError, "Cannot open the group store \"" + file + "\": " + reason + ".");
}

#ifndef _WIN32
// Creates each missing folder above the store owner-only, as a configuration folder should be.
void MakeFolders(const std::filesystem::path& folder, const std::string& file) {
    std::error_code error;
    if (folder.empty() || std::filesystem::exists(folder, error))
        return;
    MakeFolders(folder.parent_path(), file);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        FailOpen(file, "the folder \"" + folder.string() + "\" cannot be created (" + std::strerror(errno) + ")");
}

// Creates the file owner-only when it is absent; an existing file is left exactly as it is.
void CreateOwnerOnly(const std::string& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return;
        FailOpen(file, std::string("the file cannot be created (") + std::strerror(errno) + ")");
    }
    const bool modeSet = ::fchmod(fd, 0600) == 0; // the umask may have taken the owner's write bit
    const int savedErrno = errno;
    ::close(fd);
    if (!modeSet)
        FailOpen(file, std::string("its permissions cannot be set (") + std::strerror(savedErrno) + ")");
}
#else
void MakeFolders(const std::filesystem::path& folder, const std::string& file) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        FailOpen(file, "the folder \"" + folder.string() + "\" cannot be created (" + error.message() + ")");
}
void CreateOwnerOnly(const std::string&) {}
#endif

// Runs a pragma and hands its first row, or nullptr when it answers with none, to read.
template <typename Read> auto Pragma(Database& db, const char* sql, Read read) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(db.connection.get(), sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK)
        db.Fail(code, "open");
    const int step = sqlite3_step(raw);
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        db.Fail(step, "open");
    return read(step == SQLITE_ROW ? raw : nullptr);
}

std::int64_t PragmaNumber(Database& db, const char* sql) {
    return Pragma(db, sql, [](sqlite3_stmt* row) -> std::int64_t { return row ? sqlite3_column_int64(row, 0) : 0; });
}

std::string PragmaText(Database& db, const char* sql) {
    return Pragma(db, sql, [](sqlite3_stmt* row) {
        const auto* text = row ? reinterpret_cast<const char*>(sqlite3_column_text(row, 0)) : nullptr;
        return std::string(text ? text : "");
    });
}

bool IsStore(Database& db) {
    return PragmaNumber(db, "PRAGMA application_id") == kApplicationId;
}
bool IsEmpty(Database& db) {
    return PragmaNumber(db, "SELECT count(*) FROM sqlite_schema") == 0;
}

// Refuses, before anything is written, a database that is not a store this program can use.
void CheckIsUsable(Database& db) {
    if (IsStore(db)) {
        if (PragmaNumber(db, "PRAGMA user_version") > kFormatVersion)
            FailOpen(db.file, "it was written by a newer version of Runbolt");
    } else if (!IsEmpty(db)) {
        FailOpen(db.file, "it is a database of another program, not a Runbolt group store");
    }
}

void FoldFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const std::string folded = RegistryFold(
        text ? std::string(text, static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))) : std::string());
    sqlite3_result_text(context, folded.data(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

// Brings a store of an older format up to this one, once. Refolding only splits names the older fold took for one,
// so no two names under one key can collide.
void UpgradeFormat(Database& db) {
    if (PragmaNumber(db, "PRAGMA user_version") >= kFormatVersion)
        return;
    Transaction transaction(db, Transaction::Write);
    if (PragmaNumber(db, "PRAGMA user_version") < 2) {
        db.Check(sqlite3_create_function_v2(db.connection.get(), "runbolt_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                            nullptr, FoldFunction, nullptr, nullptr, nullptr),
                 "upgrade");
        db.Execute("UPDATE keys SET fold = runbolt_fold(name) WHERE parent IS NOT NULL;"
                   "UPDATE vals SET fold = runbolt_fold(name);"
                   "PRAGMA user_version = 2",
                   "upgrade");
    }
    if (PragmaNumber(db, "PRAGMA user_version") < 3)
        db.Execute("CREATE INDEX IF NOT EXISTS keys_listed ON keys(parent, fold, name);"
                   "PRAGMA user_version = 3",
                   "upgrade");
    transaction.Commit();
}

// Makes an empty database a store; another copy of the program may be doing the same at this moment.
void CreateSchema(Database& db) {
    if (IsStore(db))
        return UpgradeFormat(db);
    Transaction transaction(db, Transaction::Write);
    CheckIsUsable(db);
    if (!IsStore(db)) {
        db.Execute(kSchema, "create");
        db.Execute(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str(), "create");
        db.Execute(("PRAGMA user_version = " + std::to_string(kFormatVersion)).c_str(), "create");
    }
    transaction.Commit();
}

// SQLite says in its log when opening a store replayed a log left beside it by a program that did not end cleanly.
// Its log can be set only before SQLite starts: this runs while the program loads, before anything can start it.
thread_local bool walRecovered = false;
void NoteRecovery(void*, int code, const char*) {
    if (code == SQLITE_NOTICE_RECOVER_WAL)
        walRecovered = true;
}
const bool recoveryLogged = sqlite3_config(SQLITE_CONFIG_LOG, NoteRecovery, nullptr) == SQLITE_OK;

// A log beside the store: another copy's, running now, or one that a program which did not end cleanly left.
bool LogBeside(const std::string& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file + "-wal", error);
    return !error && size > 0;
}

// Opens the connection, for reading only from the file itself (no log, no locks) when asked. A log found beside
// the store is kept as it was when the connection closes, until the store is taken.
void Connect(Database& db, const std::string& file, bool readOnlyForNoRoom, bool keepLog) {
    db.statements = {};
    db.batchWrites = {};
    db.connection.reset();
    sqlite3* raw = nullptr;
    int flags = SQLITE_OPEN_NOMUTEX;
    std::string name = file;
    if (readOnlyForNoRoom) {
        // Opened as unchanging: no locks and no log, which need room on the disk. No program can commit to the
        // store while the disk is full, so the file holds the store as it stands.
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        name = "file:";
        for (const char c : file) {
            if (c == '%' || c == '?' || c == '#')
                name += c == '%' ? "%25" : c == '?' ? "%3F" : "%23";
            else
                name += c;
        }
        name += "?immutable=1";
    } else {
        flags |= SQLITE_OPEN_READWRITE;
#ifdef _WIN32
        flags |= SQLITE_OPEN_CREATE;
#endif
    }
    const int code = sqlite3_open_v2(name.c_str(), &raw, flags, readOnlyForNoRoom ? nullptr : FrameVfsName());
    db.connection.reset(raw);
    db.readOnlyForNoRoom = readOnlyForNoRoom;
    if (code != SQLITE_OK)
        db.Fail(code, "open");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (keepLog)
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// Reads the header (which tells a file that is not a database), replaying a log left beside it when there is one.
int FirstRead(Database& db) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db.connection.get(), "PRAGMA application_id", -1, &raw, nullptr);
    const Statement statement(raw);
    if (code == SQLITE_OK)
        code = sqlite3_step(raw);
    return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

// After a log left by an unclean end was replayed, the whole store is checked: a log from elsewhere (copied there,
// or left beside a file that was since replaced) fits the file's pages but not its contents.
void CheckWhole(Database& db, const std::string& log) {
    const std::string check = PragmaText(db, "PRAGMA integrity_check");
    if (check != "ok")
        FailOpen(db.file, "the database is damaged (" + check + ") after the write-ahead log \"" + log +
                              "\" left beside it was applied");
}

// What a clean open can check without reading the whole file: the file holds every page its header counts, and
// the first page of each table and index reads as one.
void CheckStructure(Database& db) {
    std::error_code error;
    const auto size = std::filesystem::file_size(db.file, error);
    const auto pages = PragmaNumber(db, "PRAGMA page_count");
    const auto pageSize = PragmaNumber(db, "PRAGMA page_size");
    if (!error && !LogBeside(db.file) && static_cast<std::uintmax_t>(pages * pageSize) > size)
        FailOpen(db.file, "the database is damaged (the file is shorter than its header says)");
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db.connection.get(),
                                  "SELECT (SELECT parent FROM keys WHERE id = 1), (SELECT type FROM vals LIMIT 1), "
                                  "(SELECT 1 FROM keys INDEXED BY keys_by_name WHERE parent = 1 LIMIT 1)",
                                  -1, &raw, nullptr);
    const Statement statement(raw);
    if (code == SQLITE_OK)
        code = sqlite3_step(raw);
    if (code != SQLITE_ROW)
        FailOpen(db.file, "the database is damaged (" + Reason(db.connection.get(), code) + ")");
}

} // namespace

SqliteKeyStore::SqliteKeyStore(const std::string& file) : db_(std::make_shared<Database>()) {
    db_->file = file;
    if (file.empty())
        FailOpen(file, "no configuration folder is known (neither XDG_CONFIG_HOME nor HOME is set)");
    MakeFolders(std::filesystem::path(file).parent_path(), file);
    CreateOwnerOnly(file);

    // Without SQLite's word on recovery, any log found beside the store is taken for one a crash left.
    const bool logLeft = LogBeside(file);
    Connect(*db_, file, false, logLeft);

    // Everything that could refuse the file only reads it: a file that is not ours is left exactly as it was, and so
    // is a log beside it that does not fit it.
    walRecovered = false;
    const int first = FirstRead(*db_);
    if (first != SQLITE_OK) {
        // On a full disk the shared-memory index of the log cannot be made. A store that was closed cleanly (no
        // log beside it) is then whole in its file and is read from there, for reading only.
        if (!NoRoom(db_->connection.get(), first) || logLeft || LogBeside(file))
            db_->Fail(first, "open");
        Connect(*db_, file, true, false);
        db_->Check(FirstRead(*db_), "open");
    }
    if (walRecovered || (logLeft && !recoveryLogged))
        CheckWhole(*db_, file + "-wal");
    CheckIsUsable(*db_);
    if (IsStore(*db_))
        CheckStructure(*db_);
    if (db_->readOnlyForNoRoom)
        return;
    if (sqlite3_db_readonly(db_->connection.get(), "main") == 1)
        FailOpen(file, "it or its folder cannot be written");

    PragmaNumber(*db_, ("PRAGMA page_size = " + std::to_string(kPageSize)).c_str()); // takes effect on a new file only
    if (PragmaText(*db_, "PRAGMA journal_mode = WAL") != "wal")
        FailOpen(file, "its folder does not allow the write-ahead log beside it");
    PragmaNumber(*db_, "PRAGMA synchronous = NORMAL");
    PragmaNumber(*db_, ("PRAGMA wal_autocheckpoint = " + std::to_string(kCheckpointPages)).c_str());
    CreateSchema(*db_);
    if (logLeft)
        sqlite3_db_config(db_->connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

SqliteKeyStore::~SqliteKeyStore() = default;

std::string SqliteKeyStore::DefaultPath() {
    const std::string tail = "PLW/registry.db";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && std::filesystem::path(config).is_absolute()) // ignored when empty or relative
        return (std::filesystem::path(config) / tail).string();
#ifdef _WIN32
    const char* appData = std::getenv("APPDATA");
    return appData && *appData ? (std::filesystem::path(appData) / tail).string() : std::string();
#else
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    return home && *home ? (std::filesystem::path(home) / ".config" / tail).string() : std::string();
#endif
}

std::unique_ptr<Key> SqliteKeyStore::createKey(const std::string& path) {
    return SqliteKey(db_, kTopKeyId, 0).createKey(path);
}

void SqliteKeyStore::RunAtomically(const std::function<void()>& work) {
    Transaction transaction(*db_, Transaction::Write);
    work();
    transaction.Commit();
}

void SqliteKeyStore::ReadAtomically(const std::function<void()>& work) {
    Transaction transaction(*db_, Transaction::Read);
    work();
    transaction.Commit();
}

} // namespace runbolt
