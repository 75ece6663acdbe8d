// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the store: the connection, the checks that refuse a file that is not a usable store (or a log that does
// not belong to it), recovery after an unclean end, the schema of a new store and the upgrade of an older one.
#include "store/SqliteOpen.h"
#include "store/RegistryFold.h"
#include "store/SqliteDatabase.h"
#include "store/SqliteFrameVfs.h"
#include "store/StoreFile.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace runbolt::sqlite {

namespace {

// Each checkpoint waits for the disk three times (the log, the database, the log's new header), which costs more
// than thousands of commits; a log of up to about 50 MB (reused in place and removed when the last program closes
// the store) makes that rare while saving many groups at once.
constexpr int kCheckpointPages = 50000;

// After each commit: once the log is long enough, the next write first copies it into the file.
int NoteLogLength(void* db, sqlite3*, const char*, int frames) {
    if (frames >= kCheckpointPages)
        static_cast<Database*>(db)->checkpointDue = true;
    return SQLITE_OK;
}

// Runs a pragma and hands its first row, or nullptr when it answers with none, to read.
template <typename Read> auto Pragma(Database& db, const char* sql, Read read) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(db.connection.get(), sql, -1, &raw, nullptr);
    Statement statement(raw);
    if (code != SQLITE_OK)
        db.Fail(code, said::kCannotOpen);
    const int step = sqlite3_step(raw);
    if (step != SQLITE_ROW && step != SQLITE_DONE)
        db.Fail(step, said::kCannotOpen);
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
            db.FailOpen(said::kNewerVersion);
    } else if (!IsEmpty(db)) {
        db.FailOpen(said::kAnotherProgramsDatabase);
    }
}

void FoldFunction(sqlite3_context* context, int, sqlite3_value** arguments) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    const std::string folded = RegistryFold(
        text ? std::string(text, static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))) : std::string());
    sqlite3_result_text(context, folded.data(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

// Gives every page of an older store its checksum: SQLite's VACUUM rewrites the whole file in place, through the
// log and under SQLite's locks, with the reserved bytes asked for, in one transaction. Another copy of Runbolt that
// has the store open goes on with the same file and reads the rewritten pages as its next read begins; a rewrite
// that fails leaves the file as it was.
void AddChecksums(Database& db) {
    sqlite3* connection = db.connection.get();
    if (ChecksPages(connection))
        return;
    WriteChecksums(connection);
    try {
        db.Execute("VACUUM", said::kCannotUpgrade);
    } catch (...) {
        WriteChecksums(connection, false); // the pages keep no room for one
        throw;
    }
}

// Brings a store of an older format up to this one, once. Refolding only splits names the older fold took for one,
// so no two names under one key can collide.
void UpgradeFormat(Database& db) {
    if (PragmaNumber(db, "PRAGMA user_version") >= kFormatVersion)
        return;
    AddChecksums(db);
    Transaction transaction(db, Transaction::Write);
    if (PragmaNumber(db, "PRAGMA user_version") < 2) {
        db.Check(sqlite3_create_function_v2(db.connection.get(), "runbolt_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                            nullptr, FoldFunction, nullptr, nullptr, nullptr),
                 said::kCannotUpgrade);
        db.Execute("UPDATE keys SET fold = runbolt_fold(name) WHERE parent IS NOT NULL;"
                   "UPDATE vals SET fold = runbolt_fold(name);"
                   "PRAGMA user_version = 2",
                   said::kCannotUpgrade);
    }
    if (PragmaNumber(db, "PRAGMA user_version") < 3)
        db.Execute("CREATE INDEX IF NOT EXISTS keys_listed ON keys(parent, fold, name);"
                   "PRAGMA user_version = 3",
                   said::kCannotUpgrade);
    if (PragmaNumber(db, "PRAGMA user_version") < 4) {
        db.Execute(kLogbook, said::kCannotUpgrade);
        db.Execute("PRAGMA user_version = 4", said::kCannotUpgrade);
    }
    if (PragmaNumber(db, "PRAGMA user_version") < 5) {
        if (PragmaNumber(db, "SELECT count(*) FROM pragma_table_info('logbook') WHERE name = 'writes'") == 0)
            db.Execute(kLogbookWrites, said::kCannotUpgrade);
        db.Execute("PRAGMA user_version = 5", said::kCannotUpgrade);
    }
    transaction.Commit();
}

// Makes an empty database a store; another copy of the program may be doing the same at this moment.
void CreateSchema(Database& db) {
    if (IsStore(db))
        return UpgradeFormat(db);
    Transaction transaction(db, Transaction::Write);
    CheckIsUsable(db);
    if (!IsStore(db)) {
        db.Execute(kSchema, said::kCannotCreate);
        db.Execute(kLogbook, said::kCannotCreate);
        db.Execute(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str(), said::kCannotCreate);
        db.Execute(("PRAGMA user_version = " + std::to_string(kFormatVersion)).c_str(), said::kCannotCreate);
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

// The URI that opens file as unchanging: no locks and no log. An absolute path follows an empty authority, so that
// a path beginning with "//" is not read as a host's name.
std::string UnchangingUri(const std::string& file) {
    std::string uri = !file.empty() && file.front() == '/' ? "file://" : "file:";
    for (const char c : file) {
        if (c == '%' || c == '?' || c == '#')
            uri += c == '%' ? "%25" : c == '?' ? "%3F" : "%23";
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

// Opens the connection: for writing, or, when readOnlyBecause says why it cannot be, for reading only from the file
// itself (no log, no locks, nothing made beside it). A log found beside the store is kept as it was when the
// connection closes, until the store is taken.
void Connect(Database& db, const Wording& readOnlyBecause, bool keepLog) {
    db.ForgetConnection();
    db.connection.reset();
    db.readOnlyBecause = readOnlyBecause;
    const bool readOnly = !readOnlyBecause.empty();
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_NOMUTEX | (readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE);
    const std::string name = readOnly ? UnchangingUri(db.file) : db.file;
    const int code = sqlite3_open_v2(name.c_str(), &raw, flags, FrameVfsName());
    db.connection.reset(raw);
    if (code != SQLITE_OK)
        db.Fail(code, said::kCannotOpen);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kStoreWaitMs);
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
        db.FailOpen(Wording(said::kDamagedAfterLog, {check, log}));
}

// The logbook's row: the mark of the state it describes (self) and of the state its log was started on (base); no
// row when the store has no logbook.
struct LogbookRow {
    std::string base;
    std::string self;
    std::int64_t writes; // -1 in a logbook from before format 5, which kept no count
};
std::optional<LogbookRow> ReadLogbook(sqlite3* connection) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(connection, SqlText(Sql::ReadLogbook), -1, &raw, nullptr) != SQLITE_OK &&
        sqlite3_prepare_v2(connection, "SELECT base, self, -1 FROM logbook WHERE id = 1", -1, &raw, nullptr) !=
            SQLITE_OK)
        return std::nullopt;
    const Statement statement(raw);
    if (sqlite3_step(raw) != SQLITE_ROW)
        return std::nullopt;
    const auto bytes = [&](int column) {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(raw, column));
        return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(raw, column))) : std::string();
    };
    return LogbookRow{bytes(0), bytes(1), sqlite3_column_int64(raw, 2)};
}

// A log beside the store must have been written on the file as it stands: started on the state the file holds
// (its base is the file's self), or already copied into the file as far as the logbook (its self is the file's).
// A log of another state of the file (a backup put back over it) or of another file fits neither; nothing of it is
// used. A store or a log from before the logbook cannot be told, and is taken as before.
// A copy of the store's own log taken earlier fits too, but counts fewer writes than the file: every time Runbolt
// copies a log into the file it first raises the count in that log, so a log the file has taken further than this
// one shows a higher count in the file.
void CheckLogBelongs(Database& db) {
    const auto seen = ReadLogbook(db.connection.get());
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(UnchangingUri(db.file).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, FrameVfsName());
    const Connection fileAlone(raw);
    if (opened != SQLITE_OK)
        return;
    const auto inFile = ReadLogbook(raw);
    if (!inFile)
        return;
    const std::string log = db.file + "-wal";
    if (seen && (seen->self == inFile->self || seen->base == inFile->self)) {
        if (seen->writes >= 0 && seen->writes < inFile->writes)
            db.FailOpen(Wording(said::kOlderLogCopy, {log}));
        return;
    }
    db.FailOpen(Wording(said::kForeignLog, {log}));
}

// What a clean open can check without reading the whole file: the file holds every page its header counts, and
// the first page of each table and index reads as one.
void CheckStructure(Database& db) {
    std::error_code error;
    const auto size = std::filesystem::file_size(db.file, error);
    const auto pages = PragmaNumber(db, "PRAGMA page_count");
    const auto pageSize = PragmaNumber(db, "PRAGMA page_size");
    if (!error && !LogBeside(db.file) && static_cast<std::uintmax_t>(pages * pageSize) > size)
        db.FailOpen(said::kShorterThanHeader);
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db.connection.get(),
                                  "SELECT (SELECT parent FROM keys WHERE id = 1), (SELECT type FROM vals LIMIT 1), "
                                  "(SELECT 1 FROM keys INDEXED BY keys_by_name WHERE parent = 1 LIMIT 1)",
                                  -1, &raw, nullptr);
    const Statement statement(raw);
    if (code == SQLITE_OK)
        code = sqlite3_step(raw);
    if (code == SQLITE_IOERR_DATA)
        db.Fail(code, said::kCannotOpen); // a page that does not match its checksum, named
    if (code != SQLITE_ROW)
        db.FailOpen(Wording(said::kDamagedBecause, {Reason(db.connection.get(), code)}));
    // A store of a format that carries checksums whose first page says it keeps no room for them: that page is
    // damaged, and no page could be checked.
    if (PragmaNumber(db, "PRAGMA user_version") >= 5 && !ChecksPages(db.connection.get()))
        Throw(KeyStatus::IoError, Wording(said::kNoChecksums, {db.Named(), std::string("1")}));
}

// Everything a connection for writing needs before the first write: the log, and the schema in its current format.
void SetUpForWriting(Database& db) {
    if (sqlite3_db_readonly(db.connection.get(), "main") == 1)
        db.FailOpen(said::kItOrFolderReadOnly);
    PragmaNumber(db, ("PRAGMA page_size = " + std::to_string(kPageSize)).c_str()); // takes effect on a new file only
    // Room for each page's checksum: a new file's pages get it at once, an older store's when it is rewritten.
    int reserve = kChecksumBytes;
    sqlite3_file_control(db.connection.get(), "main", SQLITE_FCNTL_RESERVE_BYTES, &reserve);
    if (PragmaNumber(db, "PRAGMA page_count") == 0)
        WriteChecksums(db.connection.get());
    if (PragmaText(db, "PRAGMA journal_mode = WAL") != "wal")
        db.FailOpen(said::kNoLogAllowed);
    PragmaNumber(db, "PRAGMA synchronous = NORMAL");
    // Runbolt copies the log into the file itself, raising the logbook's count first (Database::BeforeWrite).
    sqlite3_wal_hook(db.connection.get(), NoteLogLength, &db);
    CreateSchema(db);
}

// Reads the store from its file alone, for reading only, because of why. Only a store already made can be read so.
void OpenReadOnly(Database& db, const Wording& why) {
    Connect(db, why, false);
    db.Check(FirstRead(db), said::kCannotOpen);
    CheckIsUsable(db);
    if (!IsStore(db))
        db.FailOpen(why);
    CheckStructure(db);
}

// While the disk is full, each write first tries the store for writing again: once there is room, it goes ahead.
void ReopenForWriting(Database& db) {
    const Wording because = db.readOnlyBecause;
    db.reopenForWriting = nullptr; // the upgrade's own transaction must not try again
    try {
        Connect(db, "", false);
        db.Check(FirstRead(db), said::kCannotOpen);
        SetUpForWriting(db);
        db.stampLogs = true;
    } catch (const KeyStoreError&) {
        Connect(db, because, false);
        db.reopenForWriting = ReopenForWriting;
        db.Check(FirstRead(db), said::kCannotOpen);
    }
}

// On a full disk (or past the file size limit) a store that was closed cleanly (no log beside it) is whole in its
// file and is read from there; why is the reason writes are refused.
void OpenReadOnlyForNoRoom(Database& db, const Wording& why) {
    OpenReadOnly(db, why);
    db.reopenForWriting = ReopenForWriting;
}

// Resolves the store's path once, to the file it finally names: SQLite opens that file and keeps its log beside it,
// so every check, and every message, is about that file (a message names the link too).
void FindFile(Database& db) {
    const std::string given = db.file;
    if (NamesAFolder(given))
        db.FailOpen(said::kNamesAFolder);
    db.file = FileNamedBy(given);
    db.named = db.file == given ? Wording(said::kQuoted, {given}) : Wording(said::kLinkTo, {given, db.file});
}

// Makes a new store where none is. It is made whole beside its place and put there only if no file has appeared
// meanwhile, so that no one ever finds an empty file at the store's path; when another copy of the program put its
// new store there first, that one is the store, for both.
void MakeStore(Database& db) {
    MakeFolders(db.file, db.Named());
    const std::string made = NewFileBeside(db.file, db.Named());
    struct Remove {
        const std::string& made;
        ~Remove() {
            for (const char* suffix : {"", "-wal", "-shm"})
                std::remove((made + suffix).c_str());
        }
    } remove{made};
    {
        Database building;
        building.file = made;
        building.named = db.Named();
        Connect(building, "", false);
        building.Check(FirstRead(building), said::kCannotCreate);
        SetUpForWriting(building);
    } // closed: all of it is in its file, and its log is gone
    std::error_code error;
    if (std::filesystem::file_size(made, error) == 0 || error)
        db.FailOpen(said::kNewStoreNotWhole);
    db.made = PlaceUnlessTaken(made, db.file, db.Named());
}

} // namespace

void Open(Database& db) {
    if (db.file.empty())
        db.FailOpen(said::kNoConfigurationFolder);
    FindFile(db);
    const std::string& file = db.file;
    const FileAt at = LookAt(file);
    switch (at.kind) {
    case FileKind::Absent:
        MakeStore(db);
        break;
    case FileKind::Short:
        db.FailOpen(at.size == 0 ? Wording(said::kEmptyFile) : Wording(said::kShortFile, at.size));
    case FileKind::Folder:
        db.FailOpen(said::kIsAFolder);
    case FileKind::Other:
        // Opening a device can act on it, and SQLite would make its journal beside it.
        db.FailOpen(Wording(said::kNotARegularFile, {at.what}));
    case FileKind::Regular:
        break;
    }

    // Without SQLite's word on recovery, any log found beside the store is taken for one a crash left.
    const bool logLeft = LogBeside(file);
    // A store that cannot be written where it lies is read from its file alone: nothing is made beside it, and no
    // write is taken that would live only in a log the next start could not use.
    if (const Wording why = WhyNotWritable(file); !why.empty()) {
        if (logLeft)
            db.FailOpen(Wording(said::kLogHoldsChanges, {why, file}));
        return OpenReadOnly(db, why);
    }
    Connect(db, "", logLeft);

    // Everything that could refuse the file only reads it: a file that is not ours is left exactly as it was, and so
    // is a log beside it that does not fit it.
    walRecovered = false;
    const int first = FirstRead(db);
    if (first != SQLITE_OK) {
        // On a full disk the shared-memory index of the log cannot be made.
        if (!NoRoom(db.connection.get(), first) || logLeft || LogBeside(file))
            db.Fail(first, said::kCannotOpen);
        return OpenReadOnlyForNoRoom(db, Reason(db.connection.get(), first));
    }
    if (logLeft)
        CheckLogBelongs(db);
    if (walRecovered || (logLeft && !recoveryLogged))
        CheckWhole(db, file + "-wal");
    CheckIsUsable(db);
    if (IsStore(db))
        CheckStructure(db);
    try {
        SetUpForWriting(db);
    } catch (const KeyStoreError&) {
        // A store of an older format is read as it is while the disk has no room to upgrade it.
        if (logLeft || !db.FailedForNoRoom() || !IsStore(db))
            throw;
        return OpenReadOnlyForNoRoom(db, db.NoRoomReason());
    }
    db.stampLogs = true;
    if (logLeft)
        sqlite3_db_config(db.connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

} // namespace runbolt::sqlite
