// An SQLite VFS over the platform's own that writes each write-ahead log frame, header and page, in one call.
#pragma once

namespace runbolt {

// The name to open a database with so that its log is written through this VFS; registered on first use.
// Returns nullptr (the default VFS) when it cannot be registered.
const char* FrameVfsName();

} // namespace runbolt
