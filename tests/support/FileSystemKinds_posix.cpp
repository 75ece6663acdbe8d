// SPDX-License-Identifier: GPL-3.0-or-later
// Elsewhere than Windows: FIFOs exist, permissions bind everyone but root, and a picked path is kept as it is.
#include "FileSystemKinds.h"

#include <sys/stat.h>
#include <unistd.h>

namespace runbolt::test {

bool MakePipeWhereThereAreAny(const std::filesystem::path& path) {
    return mkfifo(path.c_str(), 0600) == 0;
}

bool FolderPermissionsBindThisUser() {
    return geteuid() != 0;
}

QString PickedForm(const std::filesystem::path& path) {
    return QString::fromStdString(path.u8string());
}

} // namespace runbolt::test
