// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows form: a folder holds files and folders only, and std::filesystem::permissions sets no more than the
// read-only attribute, so no folder can be made unreadable that way.
#include "FileSystemKinds.h"

namespace runbolt::test {

// Windows' file systems have no FIFOs: nothing is made, which is no failure.
bool MakePipeWhereThereAreAny(const std::filesystem::path&) {
    return true;
}

bool FolderPermissionsBindThisUser() {
    return false;
}

// "\\"-joined and lower-cased, as Windows names ignore case.
QString PickedForm(const std::filesystem::path& path) {
    return QString::fromStdWString(std::filesystem::path(path).make_preferred().wstring()).toLower();
}

} // namespace runbolt::test
