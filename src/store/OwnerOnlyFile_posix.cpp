// Owner-only folders and file through the POSIX calls, which take the mode at creation.
#include "store/OwnerOnlyFile.h"
#include "store/SqliteFailure.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runbolt::sqlite {

namespace {

void MakeFolders(const std::filesystem::path& folder, const std::string& file) {
    std::error_code error;
    if (folder.empty() || std::filesystem::exists(folder, error))
        return;
    MakeFolders(folder.parent_path(), file);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        FailOpen(file, "the folder \"" + folder.string() + "\" cannot be created (" + std::strerror(errno) + ")");
}

} // namespace

void CreateOwnerOnly(const std::string& file) {
    MakeFolders(std::filesystem::path(file).parent_path(), file);
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST)
            return;
        FailOpen(file, std::string("the file cannot be created (") + std::strerror(errno) + ")");
    }
    const bool modeSet = ::fchmod(fd, 0600) == 0; // the umask may have taken the owner's write bit
    const int savedErrno = errno;
    ::close(fd);
    if (!modeSet)
        FailOpen(file, std::string("its permissions cannot be set (") + std::strerror(savedErrno) + ")");
}

std::string WhyNotWritable(const std::string& file) {
    // Only the answers that mean "never writable here" count; anything else is for SQLite to report.
    const auto refused = [](int error) { return error == EROFS || error == EACCES || error == EPERM; };
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0)
        ::close(fd);
    else if (refused(errno))
        return std::string("it cannot be written (") + std::strerror(errno) + ")";
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (folder.empty())
        folder = ".";
    if (::access(folder.c_str(), W_OK | X_OK) != 0 && refused(errno))
        return std::string("it cannot be written: its folder does not allow the log beside it (") +
               std::strerror(errno) + ")";
    return std::string();
}

} // namespace runbolt::sqlite
