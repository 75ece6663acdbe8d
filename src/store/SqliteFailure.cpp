// SPDX-License-Identifier: GPL-3.0-or-later
// What a person reads when the store fails, and how a full disk is told from other failures.
#include "store/SqliteFailure.h"
#include "store/SqliteFrameVfs.h"

#include <cerrno>
#include <cstring>

namespace runbolt::sqlite {

void Throw(KeyStatus status, const std::string& what) {
    throw KeyStoreError(status, what);
}

void FailOpen(const std::string& file, const std::string& reason) {
    Throw(KeyStatus::IoError, "Cannot open the group store \"" + file + "\": " + reason);
}

std::string DamagedPage(const std::string& named, const std::string& file, const ChecksumMismatch& page,
                        const std::string& what) {
    return "The group store " + named + " is damaged: page " + std::to_string(page.page) +
           (page.inLog ? " in its log \"" + file + "-wal\" " : " ") + what;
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
    case SQLITE_ERROR:
        // SQLite's word for a header whose schema format it does not know.
        if (connection && std::strcmp(sqlite3_errmsg(connection), "unsupported file format") == 0) {
            reason = "the file is damaged, or was written by a newer version of Runbolt";
            break;
        }
        [[fallthrough]];
    default:
        reason = sqlite3_errstr(code);
        break;
    }
    const int systemError = connection ? sqlite3_system_errno(connection) : 0;
    if (const int room = RoomError(connection, code); room != 0)
        return room == EFBIG ? "the file would be larger than the system allows" : "the disk is full";
    if (systemError != 0 && ((code & 0xFF) == SQLITE_CANTOPEN || (code & 0xFF) == SQLITE_IOERR))
        reason += std::string(" (") + std::strerror(systemError) + ")";
    return reason;
}

} // namespace runbolt::sqlite
