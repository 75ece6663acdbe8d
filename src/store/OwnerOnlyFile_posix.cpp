// Owner-only folders and file through the POSIX calls, which take the mode at creation.
#include "OwnerOnlyFile.h"
#include "SqliteFailure.h"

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

} // namespace runbolt::sqlite
