// SPDX-License-Identifier: GPL-3.0-or-later
// The store's SQLite VFS over the platform's own: every page carries a checksum, set as it is written and checked as
// it is read, from the file and from the write-ahead log; each log frame, header and page, goes out in one call.
#pragma once

#include <cstddef>
#include <optional>

struct sqlite3;

namespace runbolt {

// The bytes SQLite keeps free at the end of each page of a store that carries checksums.
constexpr int kChecksumBytes = 8;

// The name to open a database with so that its pages are checked and its log is written through this VFS;
// registered on first use. Returns nullptr (the default VFS) when it cannot be registered.
const char* FrameVfsName();

// The system's error number of the last write through this VFS on this thread, 0 when it succeeded. SQLite's own
// error number may be of a later call (the rollback after a failed write), so this is what tells a full disk.
int LastWriteError();

// The first region of the log's index (the -shm file) as SQLite maps it for connection, opened through this VFS;
// nullptr before SQLite maps it, or for a connection through another VFS. Valid while the connection stays open.
const volatile unsigned char* LogIndexOf(sqlite3* connection);

// A page that did not match its checksum: SQLite was told SQLITE_IOERR_DATA.
struct ChecksumMismatch {
    unsigned page;
    bool inLog; // read from the write-ahead log, not from the file
};
// The last mismatch found on this thread, which is then forgotten; none when there was none since the last call.
std::optional<ChecksumMismatch> TakeChecksumMismatch();

// Whether the main database of connection is checked page by page: its first page says that its pages keep
// kChecksumBytes free for one.
bool ChecksPages(sqlite3* connection);

// Sets the checksum at the end of a page of size bytes, as a write through this VFS sets it: for a page written by
// other means that must still read as sound.
void SetPageChecksum(unsigned char* page, std::size_t size);

// From now on every page of connection's main database written through this VFS gets its checksum (or, with on
// false, none), whatever its first page says: for the rewrite (VACUUM) that gives an older store its checksums, and
// to stop again when it fails. Reads are checked once a first page that says so has been read.
void WriteChecksums(sqlite3* connection, bool on = true);

} // namespace runbolt
