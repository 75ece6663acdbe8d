// SPDX-License-Identifier: GPL-3.0-or-later
// The store's file through the POSIX calls: links followed by readlink, a new store put in place by a rename that
// does not replace (or a hard link where the file system has no such rename).
#include "store/SqliteFailure.h"
#include "store/SqliteTexts.h"
#include "store/StoreFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runbolt::sqlite {

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows in one path before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

[[noreturn]] void FailNamed(const Wording& named, const Wording& reason) {
    Throw(KeyStatus::IoError, Wording(said::kCannotOpen, {named, reason}));
}

Wording LastSystemError() {
    return SystemError(errno);
}

void SyncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string FolderOf(const std::string& file) {
    const fs::path folder = fs::path(file).parent_path();
    return folder.empty() ? "." : folder.string();
}

} // namespace

std::string FileNamedBy(const std::string& path) {
    fs::path at = path;
    bool linked = false;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(at.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            break;
        if (links == kMaxLinks)
            FailOpen(path, Wording(said::kLinksInACircle, {std::to_string(kMaxLinks)}));
        char target[PATH_MAX];
        const ssize_t length = ::readlink(at.c_str(), target, sizeof target);
        if (length < 0 || static_cast<std::size_t>(length) == sizeof target)
            break; // left for the open to report
        const fs::path next(std::string(target, static_cast<std::size_t>(length)));
        at = next.is_absolute() ? next : at.parent_path() / next;
        linked = true;
    }
    // A folder on the way may be a link too: the store is named by where it really lies.
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(fs::absolute(FolderOf(at.string()), error), error);
    if (error)
        return linked ? at.string() : path;
    const fs::path real = folder / at.filename();
    if (!linked && real == fs::absolute(path, error).lexically_normal())
        return path;
    return real.string();
}

FileAt LookAt(const std::string& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0)
        return {}; // absent, or something no one can look at, which the open reports
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (S_ISREG(status.st_mode))
        return {size < kSmallestStore ? FileKind::Short : FileKind::Regular, size, {}};
    if (S_ISDIR(status.st_mode))
        return {FileKind::Folder, 0, {}};
    return {FileKind::Other, 0,
            S_ISCHR(status.st_mode)    ? said::kCharacterDevice
            : S_ISBLK(status.st_mode)  ? said::kBlockDevice
            : S_ISFIFO(status.st_mode) ? said::kFifo
            : S_ISSOCK(status.st_mode) ? said::kSocket
                                       : said::kUnknownKind};
}

bool NamesAFolder(const std::string& path) {
    const std::string last = fs::path(path).filename().string();
    return last.empty() || last == "." || last == "..";
}

void MakeFolders(const std::string& file, const Wording& named) {
    std::error_code error;
    const fs::path folder = fs::path(file).parent_path();
    if (folder.empty() || fs::exists(folder, error))
        return;
    MakeFolders(folder.string(), named);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        FailNamed(named, Wording(said::kFolderCannotBeCreated, {folder.string(), LastSystemError()}));
}

std::string NewFileBeside(const std::string& file, const Wording& named) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    const fs::path target(file);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = "." + target.filename().string() + ".new-";
        for (int i = 0; i < 6; ++i)
            name += kLetters[random() % (sizeof kLetters - 1)];
        const std::string path = (target.parent_path() / name).string();
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            FailNamed(named, Wording(said::kFileCannotBeCreated, {LastSystemError()}));
        const bool modeSet = ::fchmod(fd, 0600) == 0; // the umask may have taken the owner's write bit
        const int savedErrno = errno;
        ::close(fd);
        if (!modeSet) {
            ::unlink(path.c_str());
            errno = savedErrno;
            FailNamed(named, Wording(said::kPermissionsNotSet, {LastSystemError()}));
        }
        return path;
    }
    FailNamed(named, said::kNoFreeName);
}

bool PlaceUnlessTaken(const std::string& temporary, const std::string& file, const Wording& named) {
    SyncPath(temporary, O_RDONLY); // whole on the disk before any name shows it
    const bool renamed = ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0;
    bool placed = renamed;
    int error = renamed ? 0 : errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP) {
        // A file system without that rename: a second name made for the file appears whole or not at all too.
        placed = ::link(temporary.c_str(), file.c_str()) == 0;
        error = placed ? 0 : errno;
    }
    if (!renamed)
        ::unlink(temporary.c_str());
    if (placed)
        SyncPath(FolderOf(file), O_RDONLY | O_DIRECTORY); // the new name lasts through a power cut
    else if (error != EEXIST)
        FailNamed(named, Wording(said::kNotPutInPlace, {SystemError(error)}));
    return placed;
}

Wording WhyNotWritable(const std::string& file) {
    // Only the answers that mean "never writable here" count; anything else is for SQLite to report.
    const auto refused = [](int error) { return error == EROFS || error == EACCES || error == EPERM; };
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0)
        ::close(fd);
    else if (refused(errno))
        return Wording(said::kCannotBeWrittenBecause, {LastSystemError()});
    const std::string folder = FolderOf(file);
    if (::access(folder.c_str(), W_OK | X_OK) != 0 && refused(errno))
        return Wording(said::kFolderRefusesLog, {LastSystemError()});
    return Wording();
}

} // namespace runbolt::sqlite
