// SPDX-License-Identifier: GPL-3.0-or-later
// What a person reads when the store fails, and how a full disk is told from other failures.
#pragma once

#include "store/KeyStore.h"
#include "store/SqliteFrameVfs.h"
#include "text/Wording.h"

#include <sqlite3.h>

#include <string>

namespace runbolt::sqlite {

[[noreturn]] void Throw(KeyStatus status, const Wording& what);
// KeyStoreError(IoError): the store at file cannot be opened, for reason.
[[noreturn]] void FailOpen(const std::string& file, const Wording& reason);

// What a person reads of a page of the store at file (named, quoted, as messages name it) that does not hold what
// was written there: "The group store "FILE" is damaged: page N does not match its checksum", naming the log when
// the page was read from it.
Wording DamagedPage(const Wording& named, const std::string& file, const ChecksumMismatch& page);

// The system's own words for errno value error, which the windows can say in their language.
Wording SystemError(int error);

// Whether code says that a file could not grow: the disk (or the user's quota, or the file size limit) is full.
bool NoRoom(sqlite3* connection, int code);

// The reason a person reads for an SQLite failure code on connection (which may be null).
Wording Reason(sqlite3* connection, int code);

} // namespace runbolt::sqlite
