// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows form: a folder holds files and folders only, and std::filesystem::permissions sets no more than the
// read-only attribute, so no folder can be made unreadable that way.
#pragma once

#include <QString>
#include <filesystem>

namespace runbolt::test {

// Windows' file systems have no FIFOs: nothing is made, which is no failure.
inline bool MakePipeWhereThereAreAny(const std::filesystem::path&) {
    return true;
}

inline bool FolderPermissionsBindThisUser() {
    return false;
}

// The path a group stores for the program file at path when it is picked: "\\"-joined and lower-cased, as
// Windows names ignore case.
inline QString PickedForm(const std::filesystem::path& path) {
    return QString::fromStdWString(std::filesystem::path(path).make_preferred().wstring()).toLower();
}

} // namespace runbolt::test
