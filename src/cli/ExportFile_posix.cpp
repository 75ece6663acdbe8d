// The export's file by POSIX calls: mkstemp beside the target, fsync, rename.
#include "ExportFile.h"
#include "FileDescriptor_posix.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace runbolt::exportfile {

namespace {

std::string SystemError(const std::string& what, const std::string& file) {
    return what + " " + file + ": " + std::strerror(errno);
}

// A temporary file beside the target, removed unless it was renamed into place.
class PendingFile {
public:
    explicit PendingFile(std::string path) : path_(std::move(path)) {}
    ~PendingFile() {
        if (!placed_)
            ::unlink(path_.c_str());
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    void Placed() { placed_ = true; }

private:
    std::string path_;
    bool placed_ = false;
};

} // namespace

Target InspectTarget(const std::string& file) {
    // stat, not lstat: a link is judged by what it leads to. Only a regular file is opened, so that opening a
    // device cannot do anything; the open does not block on a pipe put there meanwhile, and fstat checks again.
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {}; // the write names the missing folder
        throw ExportFileError(SystemError("cannot write", file));
    }
    if (S_ISDIR(status.st_mode))
        return {TargetKind::Folder, {}};
    if (!S_ISREG(status.st_mode))
        return {TargetKind::Other, {}};
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        throw ExportFileError(SystemError("cannot read, to see that it is no group store,", file));
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return {TargetKind::Other, {}};
    std::string head(kHeadSize, '\0');
    ssize_t n = 0;
    do
        n = ::read(fd.get(), head.data(), head.size());
    while (n < 0 && errno == EINTR);
    if (n < 0)
        throw ExportFileError(SystemError("cannot read, to see that it is no group store,", file));
    head.resize(static_cast<std::size_t>(n));
    return {TargetKind::Regular, head};
}

void ReplaceWhole(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path target(file);
    if (target.filename().empty())
        throw ExportFileError("cannot write " + file + ": it names a folder, not a file");
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // mkstemp makes it readable by the user alone, like the store.
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    FileDescriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0)
        throw ExportFileError(SystemError("cannot write", file));
    PendingFile pending(temporary);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw ExportFileError(SystemError("cannot write", file));
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0 || !fd.Close())
        throw ExportFileError(SystemError("cannot write", file));
    if (::rename(temporary.c_str(), file.c_str()) != 0)
        throw ExportFileError(SystemError("cannot write", file));
    pending.Placed();
}

} // namespace runbolt::exportfile
