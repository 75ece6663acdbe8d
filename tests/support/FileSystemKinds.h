// SPDX-License-Identifier: GPL-3.0-or-later
// What a test's folder can hold beyond files and folders, and whether folder permissions bind the user here.
#pragma once

#include <QString>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace runbolt::test {

// A FIFO at path, where the file system has them; true when it was made.
inline bool MakePipeWhereThereAreAny(const std::filesystem::path& path) {
    return mkfifo(path.c_str(), 0600) == 0;
}

// Whether a folder made unreadable by its permissions is unreadable to this user: not to root.
inline bool FolderPermissionsBindThisUser() {
    return geteuid() != 0;
}

// The path a group stores for the program file at path when it is picked: the path itself, case kept.
inline QString PickedForm(const std::filesystem::path& path) {
    return QString::fromStdString(path.u8string());
}

} // namespace runbolt::test
