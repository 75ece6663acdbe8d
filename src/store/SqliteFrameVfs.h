// An SQLite VFS over the platform's own that writes each write-ahead log frame, header and page, in one call.
#pragma once

struct sqlite3;

namespace runbolt {

// The name to open a database with so that its log is written through this VFS; registered on first use.
// Returns nullptr (the default VFS) when it cannot be registered.
const char* FrameVfsName();

// The system's error number of the last write through this VFS on this thread, 0 when it succeeded. SQLite's own
// error number may be of a later call (the rollback after a failed write), so this is what tells a full disk.
int LastWriteError();

// The first region of the log's index (the -shm file) as SQLite maps it for connection, opened through this VFS;
// nullptr before SQLite maps it, or for a connection through another VFS. Valid while the connection stays open.
const volatile unsigned char* LogIndexOf(sqlite3* connection);

} // namespace runbolt
