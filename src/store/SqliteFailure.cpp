// SPDX-License-Identifier: GPL-3.0-or-later
// What a person reads when the store fails, and how a full disk is told from other failures.
#include "store/SqliteFailure.h"
#include "store/SqliteFrameVfs.h"
#include "store/SqliteSystemWords.h"
#include "store/SqliteTexts.h"

#include <cerrno>
#include <cstring>

namespace runbolt::sqlite {

void Throw(KeyStatus status, const Wording& what) {
    throw KeyStoreError(status, what);
}

void FailOpen(const std::string& file, const Wording& reason) {
    Throw(KeyStatus::IoError, Wording(said::kCannotOpen, {Wording(said::kQuoted, {file}), reason}));
}

Wording DamagedPage(const Wording& named, const std::string& file, const ChecksumMismatch& page) {
    const std::string number = std::to_string(page.page);
    return page.inLog ? Wording(said::kDamagedLogPage, {named, number, file + "-wal"})
                      : Wording(said::kDamagedPage, {named, number});
}

namespace {

// A failure's code and the form in which the windows say the words SQLite or the system give for it.
struct WordsFor {
    int code;
    const Form* form;
};

// The failures a store's file meets; any other is said in the system's words alone.
constexpr WordsFor kSystemWords[] = {
    {EACCES, &said::kNoPermission},
    {EPERM, &said::kNotPermitted},
    {EROFS, &said::kReadOnlyFileSystem},
    {ENOTDIR, &said::kNotADirectory},
    {ENOENT, &said::kNoSuchFile},
    {EISDIR, &said::kIsADirectory},
    {ELOOP, &said::kTooManyLinks},
    {ENAMETOOLONG, &said::kNameTooLongForSystem},
    {EEXIST, &said::kFileExists},
    {EIO, &said::kInputOutputError},
    {ENOSPC, &said::kNoSpace},
    {EDQUOT, &said::kQuotaExceeded},
    {EFBIG, &said::kFileTooLarge},
    {ENOMEM, &said::kCannotAllocate},
    {EBUSY, &said::kBusy},
    {EMFILE, &said::kTooManyOpenFiles},
    {ENFILE, &said::kTooManyOpenInSystem},
};

// SQLite's primary codes whose words a store meets.
constexpr WordsFor kSqliteWords[] = {
    {SQLITE_CANTOPEN, &said::kSqliteCannotOpen},
    {SQLITE_IOERR, &said::kSqliteIoError},
    {SQLITE_NOMEM, &said::kSqliteNoMemory},
    {SQLITE_TOOBIG, &said::kSqliteTooBig},
};

// words, through the table's form for code where it has one.
template <std::size_t N> Wording InWords(const WordsFor (&table)[N], int code, const char* words) {
    for (const WordsFor& entry : table)
        if (entry.code == code)
            return Wording::SystemWords(*entry.form, words);
    return Wording(std::string(words));
}

} // namespace

Wording SystemError(int error) {
    return InWords(kSystemWords, error, std::strerror(error));
}

namespace {

// The system's error behind a failure for want of room (ENOSPC, EDQUOT, EFBIG), 0 when code is no such failure.
int RoomError(sqlite3* connection, int code) {
    if ((code & 0xFF) != SQLITE_FULL && (code & 0xFF) != SQLITE_IOERR)
        return 0;
    for (const int systemError : {connection ? sqlite3_system_errno(connection) : 0, LastWriteError()}) {
        if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG)
            return systemError;
    }
    return (code & 0xFF) == SQLITE_FULL ? ENOSPC : 0;
}

} // namespace

bool NoRoom(sqlite3* connection, int code) {
    return RoomError(connection, code) != 0;
}

Wording Reason(sqlite3* connection, int code) {
    Wording reason;
    switch (code & 0xFF) {
    case SQLITE_NOTADB:
        reason = said::kNotADatabase;
        break;
    case SQLITE_CORRUPT:
        reason = said::kDatabaseDamaged;
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        reason = Wording(said::kHeldLocked, {std::to_string(kStoreWaitMs / 1000)});
        break;
    case SQLITE_READONLY:
        reason = said::kCannotBeWritten;
        break;
    case SQLITE_FULL:
        reason = said::kDiskFull;
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        reason = said::kPermissionDenied;
        break;
    case SQLITE_ERROR:
        // SQLite's word for a header whose schema format it does not know.
        if (connection && std::strcmp(sqlite3_errmsg(connection), "unsupported file format") == 0) {
            reason = said::kDamagedOrNewer;
            break;
        }
        [[fallthrough]];
    default:
        reason = InWords(kSqliteWords, code & 0xFF, sqlite3_errstr(code));
        break;
    }
    const int systemError = connection ? sqlite3_system_errno(connection) : 0;
    if (const int room = RoomError(connection, code); room != 0)
        return room == EFBIG ? Wording(said::kTooLargeForTheSystem) : Wording(said::kDiskFull);
    if (systemError != 0 && ((code & 0xFF) == SQLITE_CANTOPEN || (code & 0xFF) == SQLITE_IOERR))
        return Wording(said::kWithSystemError, {reason, SystemError(systemError)});
    return reason;
}

} // namespace runbolt::sqlite
