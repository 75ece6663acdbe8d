// SPDX-License-Identifier: GPL-3.0-or-later
// SQLite's and the C library's own words for the failures a store's file meets, as they say them in English: the
// store says what they say (SQLite's sqlite3_errstr, the system's strerror), and the windows say it in their
// language through these.
#pragma once

#include "text/Wording.h"

namespace runbolt::said {

inline constexpr Form kSqliteCannotOpen{RUNBOLT_FORM("runbolt::GroupStore", "unable to open database file")};
inline constexpr Form kSqliteIoError{RUNBOLT_FORM("runbolt::GroupStore", "disk I/O error")};
inline constexpr Form kSqliteNoMemory{RUNBOLT_FORM("runbolt::GroupStore", "out of memory")};
inline constexpr Form kSqliteTooBig{RUNBOLT_FORM("runbolt::GroupStore", "string or blob too big")};
inline constexpr Form kNoPermission{RUNBOLT_FORM("runbolt::GroupStore", "Permission denied")};
inline constexpr Form kNotPermitted{RUNBOLT_FORM("runbolt::GroupStore", "Operation not permitted")};
inline constexpr Form kReadOnlyFileSystem{RUNBOLT_FORM("runbolt::GroupStore", "Read-only file system")};
inline constexpr Form kNotADirectory{RUNBOLT_FORM("runbolt::GroupStore", "Not a directory")};
inline constexpr Form kNoSuchFile{RUNBOLT_FORM("runbolt::GroupStore", "No such file or directory")};
inline constexpr Form kIsADirectory{RUNBOLT_FORM("runbolt::GroupStore", "Is a directory")};
inline constexpr Form kTooManyLinks{RUNBOLT_FORM("runbolt::GroupStore", "Too many levels of symbolic links")};
inline constexpr Form kNameTooLongForSystem{RUNBOLT_FORM("runbolt::GroupStore", "File name too long")};
inline constexpr Form kFileExists{RUNBOLT_FORM("runbolt::GroupStore", "File exists")};
inline constexpr Form kInputOutputError{RUNBOLT_FORM("runbolt::GroupStore", "Input/output error")};
inline constexpr Form kNoSpace{RUNBOLT_FORM("runbolt::GroupStore", "No space left on device")};
inline constexpr Form kQuotaExceeded{RUNBOLT_FORM("runbolt::GroupStore", "Disk quota exceeded")};
inline constexpr Form kFileTooLarge{RUNBOLT_FORM("runbolt::GroupStore", "File too large")};
inline constexpr Form kCannotAllocate{RUNBOLT_FORM("runbolt::GroupStore", "Cannot allocate memory")};
inline constexpr Form kBusy{RUNBOLT_FORM("runbolt::GroupStore", "Device or resource busy")};
inline constexpr Form kTooManyOpenFiles{RUNBOLT_FORM("runbolt::GroupStore", "Too many open files")};
inline constexpr Form kTooManyOpenInSystem{RUNBOLT_FORM("runbolt::GroupStore", "Too many open files in system")};

} // namespace runbolt::said
