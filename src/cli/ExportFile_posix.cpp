// SPDX-License-Identifier: GPL-3.0-or-later
// The export's file by POSIX calls, all relative to the target's folder opened once: a new file beside the target,
// fsync, renameat over it.
#include "cli/ExportFile.h"
#include "cli/FileDescriptor_posix.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace runbolt::exportfile {

namespace {

std::string SystemError(const std::string& what, const std::string& file) {
    return what + " " + file + ": " +
           (errno == EFBIG ? std::string("the file would be larger than the system allows") : std::strerror(errno));
}

// A temporary file in the folder, removed unless it was renamed into place.
class PendingFile {
public:
    PendingFile(int folder, std::string name) : folder_(folder), name_(std::move(name)) {}
    ~PendingFile() {
        if (!placed_)
            ::unlinkat(folder_, name_.c_str(), 0);
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    const std::string& name() const { return name_; }
    void Placed() { placed_ = true; }

private:
    int folder_;
    std::string name_;
    bool placed_ = false;
};

// A new file, readable by the user alone like the store, under a name no other file in the folder has.
int CreateTemporary(int folder, const std::string& base, std::string& name) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = "." + base + ".";
        for (int i = 0; i < 6; ++i)
            name += kLetters[random() % (sizeof kLetters - 1)];
        const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The target once, or nothing when it changed between the look and the open (unless this is the last look).
std::optional<Target> InspectOnce(int folder, const std::string& lastPart, const std::string& file, bool last) {
    const char* name = lastPart.c_str();
    struct stat status {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return Target{};
        throw ExportFileError(SystemError("cannot write", file));
    }
    // A link is judged by what it leads to, though the rename replaces the link alone; anything else is opened
    // without following one, so that nothing put there meanwhile is read in its place.
    const bool link = S_ISLNK(status.st_mode);
    if (link && ::fstatat(folder, name, &status, 0) != 0) {
        if (errno == ENOENT || errno == ELOOP)
            return Target{}; // a dangling link, which the rename replaces
        throw ExportFileError(SystemError("cannot write", file));
    }
    if (S_ISDIR(status.st_mode))
        return Target{TargetKind::Folder, {}};
    if (!S_ISREG(status.st_mode))
        return Target{TargetKind::Other, {}};
    // Only a regular file is opened, so that opening a device cannot do anything; the open does not block on a
    // pipe put there meanwhile, and fstat checks again.
    FileDescriptor fd(::openat(folder, name, O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (link ? 0 : O_NOFOLLOW)));
    if (fd.get() < 0 && !last && (errno == ENOENT || (errno == ELOOP && !link)))
        return std::nullopt;
    if (fd.get() < 0)
        throw ExportFileError(SystemError("cannot read, to see that it is no group store,", file));
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return Target{TargetKind::Other, {}};
    std::string head(kHeadSize, '\0');
    ssize_t n = 0;
    do
        n = ::read(fd.get(), head.data(), head.size());
    while (n < 0 && errno == EINTR);
    if (n < 0)
        throw ExportFileError(SystemError("cannot read, to see that it is no group store,", file));
    head.resize(static_cast<std::size_t>(n));
    return Target{TargetKind::Regular, head};
}

} // namespace

struct TargetFolder::Held {
    explicit Held(int fd) : folder(fd) {}
    FileDescriptor folder;
    std::string name; // the target's last part; empty when the path ends in a separator
};

TargetFolder::TargetFolder(const std::string& file) : file_(file) {
    const std::filesystem::path target(file);
    const std::string name = target.filename().string();
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // O_PATH: a folder the user may write in and search but not list still takes the export.
    held_ = std::make_unique<Held>(name.empty() ? -1 : ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    held_->name = name;
    if (!name.empty() && held_->folder.get() < 0)
        throw ExportFileError(SystemError("cannot write", file_));
}

TargetFolder::~TargetFolder() = default;

Target TargetFolder::Inspect() {
    if (held_->name.empty())
        return {TargetKind::Folder, {}};
    // Should what is there change between the look and the open, look again.
    constexpr int kAttempts = 10;
    for (int attempt = 0;; ++attempt) {
        if (auto target = InspectOnce(held_->folder.get(), held_->name, file_, attempt == kAttempts - 1))
            return *target;
    }
}

void TargetFolder::ReplaceWhole(const std::function<void(const ExportWrite& write)>& produce) {
    if (held_->name.empty())
        throw ExportFileError("cannot write " + file_ + ": it names a folder, not a file");
    const int folder = held_->folder.get();
    std::string temporary;
    FileDescriptor fd(CreateTemporary(folder, held_->name, temporary));
    if (fd.get() < 0)
        throw ExportFileError(SystemError("cannot write", file_));
    PendingFile pending(folder, temporary);
    produce([&](const std::uint8_t* bytes, std::size_t size) {
        std::size_t written = 0;
        while (written < size) {
            const ssize_t n = ::write(fd.get(), bytes + written, size - written);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw ExportFileError(SystemError("cannot write", file_));
            written += static_cast<std::size_t>(n);
        }
    });
    if (::fsync(fd.get()) != 0 || !fd.Close())
        throw ExportFileError(SystemError("cannot write", file_));
    if (::renameat(folder, pending.name().c_str(), folder, held_->name.c_str()) != 0)
        throw ExportFileError(SystemError("cannot write", file_));
    pending.Placed();
}

} // namespace runbolt::exportfile
