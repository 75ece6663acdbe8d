// The Windows form: a folder holds files and folders only, and std::filesystem::permissions sets no more than the
// read-only attribute, so no folder can be made unreadable that way.
#pragma once

#include <filesystem>

namespace runbolt::test {

// Windows' file systems have no FIFOs: nothing is made, which is no failure.
inline bool MakePipeWhereThereAreAny(const std::filesystem::path&) {
    return true;
}

inline bool FolderPermissionsBindThisUser() {
    return false;
}

} // namespace runbolt::test
