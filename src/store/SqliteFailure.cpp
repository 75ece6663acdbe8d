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

Wording SystemError(int error) {
    // The failures a store's file meets; any other is said in the system's words alone.
    const Form* form = nullptr;
    switch (error) {
    case EACCES:
        form = &said::kNoPermission;
        break;
    case EPERM:
        form = &said::kNotPermitted;
        break;
    case EROFS:
        form = &said::kReadOnlyFileSystem;
        break;
    case ENOTDIR:
        form = &said::kNotADirectory;
        break;
    case ENOENT:
        form = &said::kNoSuchFile;
        break;
    case EISDIR:
        form = &said::kIsADirectory;
        break;
    case ELOOP:
        form = &said::kTooManyLinks;
        break;
    case ENAMETOOLONG:
        form = &said::kNameTooLongForSystem;
        break;
    case EEXIST:
        form = &said::kFileExists;
        break;
    case EIO:
        form = &said::kInputOutputError;
        break;
    case ENOSPC:
        form = &said::kNoSpace;
        break;
#ifdef EDQUOT
    case EDQUOT:
        form = &said::kQuotaExceeded;
        break;
#endif
    case EFBIG:
        form = &said::kFileTooLarge;
        break;
    case ENOMEM:
        form = &said::kCannotAllocate;
        break;
    case EBUSY:
        form = &said::kBusy;
        break;
    case EMFILE:
        form = &said::kTooManyOpenFiles;
        break;
    case ENFILE:
        form = &said::kTooManyOpenInSystem;
        break;
    default:
        break;
    }
    const char* words = std::strerror(error);
    return form ? Wording::SystemWords(*form, words) : Wording(std::string(words));
}

namespace {

// The system's error behind a failure for want of room (ENOSPC, EDQUOT, EFBIG), 0 when code is no such failure.
int RoomError(sqlite3* connection, int code) {
    if ((code & 0xFF) != SQLITE_FULL && (code & 0xFF) != SQLITE_IOERR)
        return 0;
    for (const int systemError : {connection ? sqlite3_system_errno(connection) : 0, LastWriteError()}) {
#ifdef EDQUOT
        if (systemError == EDQUOT)
            return systemError;
#endif
        if (systemError == ENOSPC || systemError == EFBIG)
            return systemError;
    }
    return (code & 0xFF) == SQLITE_FULL ? ENOSPC : 0;
}

} // namespace

bool NoRoom(sqlite3* connection, int code) {
    return RoomError(connection, code) != 0;
}

namespace {

// SQLite's own words for code, which the windows can say in their language for the failures a store meets.
Wording SqliteWords(int code) {
    const Form* form = nullptr;
    switch (code & 0xFF) {
    case SQLITE_CANTOPEN:
        form = &said::kSqliteCannotOpen;
        break;
    case SQLITE_IOERR:
        form = &said::kSqliteIoError;
        break;
    case SQLITE_NOMEM:
        form = &said::kSqliteNoMemory;
        break;
    case SQLITE_TOOBIG:
        form = &said::kSqliteTooBig;
        break;
    default:
        break;
    }
    const char* words = sqlite3_errstr(code);
    return form ? Wording::SystemWords(*form, words) : Wording(std::string(words));
}

} // namespace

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
        reason = SqliteWords(code);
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
