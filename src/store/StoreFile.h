// SPDX-License-Identifier: GPL-3.0-or-later
// The store's file as the file system has it: the file a path finally names, what lies there, whether it can be
// written, and a new store put in place only where no file is.
#pragma once

#include "text/Wording.h"

#include <cstdint>
#include <string>

namespace runbolt::sqlite {

// The file path finally names, every symbolic link on the way followed (a last one that names no file yet
// included), with its folder in its canonical form; path itself, unchanged, when no link is on the way. Throws
// KeyStoreError(IoError) when the links lead round in a circle.
std::string FileNamedBy(const std::string& path);

// The fewest bytes a store can have: SQLite's header alone is 100 bytes long.
constexpr std::uint64_t kSmallestStore = 100;

// What lies at a resolved store path.
enum class FileKind {
    Absent,  // nothing: a new store is made there
    Regular, // a file long enough to hold a store, for SQLite to open
    Short,   // a regular file shorter than any store: empty, or cut short (SQLite would take one of a single byte
             // for an empty database, and make a new store over it)
    Folder,
    Other, // a device, a pipe or a socket, which opening could act on
};
struct FileAt {
    FileKind kind = FileKind::Absent;
    std::uint64_t size = 0; // of a regular file
    Wording what;           // for kind Other, what it is in words ("a character device", ...)
};
FileAt LookAt(const std::string& file);

// Whether a path names a folder by its form alone ("new.db/", "x/.", ".."), whatever is there.
bool NamesAFolder(const std::string& path);

// Creates each missing folder above file (mode 0700, whatever the umask). named is the store as messages name it;
// throws KeyStoreError(IoError) naming it and the folder that cannot be made.
void MakeFolders(const std::string& file, const Wording& named);

// A new, empty file beside file, readable and writable by its owner alone, under a name no other file has; throws
// KeyStoreError(IoError) naming the store (named) when none can be made.
std::string NewFileBeside(const std::string& file, const Wording& named);

// Puts the finished file made at temporary in place at file unless a file is there by then (never replacing one),
// and removes the temporary name; true when it was put there. Throws KeyStoreError(IoError) naming the store (named)
// when it can be neither put in place nor seen to be there.
bool PlaceUnlessTaken(const std::string& temporary, const std::string& file, const Wording& named);

// Why the existing store at file cannot be written where it lies (a read-only file or mount, an immutable file, a
// folder where its log cannot be made), as a person reads it; nothing when it can.
Wording WhyNotWritable(const std::string& file);

} // namespace runbolt::sqlite
