// SPDX-License-Identifier: GPL-3.0-or-later
// What a test's folder can hold beyond files and folders, whether folder permissions bind the user here, and the
// form a picked path takes (FileSystemKinds_posix.cpp, _win.cpp).
#pragma once

#include <QString>
#include <filesystem>

namespace runbolt::test {

// A FIFO at path, where the file system has them; true when it was made, or when there are none to make.
bool MakePipeWhereThereAreAny(const std::filesystem::path& path);

// Whether a folder made unreadable by its permissions is unreadable to this user.
bool FolderPermissionsBindThisUser();

// The path a group stores for the program file at path when it is picked.
QString PickedForm(const std::filesystem::path& path);

} // namespace runbolt::test
