// SPDX-License-Identifier: GPL-3.0-or-later
// The import's file on POSIX, read through one descriptor that is checked before a byte is read: opening without
// blocking and asking that descriptor, not the path, what it is leaves no moment for the file to be swapped.
#include "cli/FileDescriptor_posix.h"
#include "cli/ImportFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace runbolt {

namespace {

std::string SystemError(const std::string& file) {
    return "cannot read " + file + ": " + std::strerror(errno);
}

// What a file that is not a regular one is, for the message.
std::string KindOf(mode_t mode) {
    if (S_ISFIFO(mode))
        return "a FIFO (named pipe)";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

} // namespace

struct ImportFile::Held {
    explicit Held(int fd) : fd(fd) {}
    FileDescriptor fd;
};

ImportFile::ImportFile(const std::string& file) : file_(file) {
    // O_NONBLOCK: opening a FIFO that has no writer would otherwise wait for one forever.
    held_ = std::make_unique<Held>(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const int fd = held_->fd.get();
    if (fd < 0)
        throw std::runtime_error(SystemError(file));
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw std::runtime_error(SystemError(file));
    if (S_ISDIR(status.st_mode))
        throw std::runtime_error("cannot read " + file + ": it is a folder, not a .reg file");
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error("cannot read " + file + ": it is " + KindOf(status.st_mode) +
                                 ", not a regular file; import reads .reg files only");
    // A regular file it is: reads may block as reads of files do, rather than ever answer "try again".
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        throw std::runtime_error(SystemError(file));
}

ImportFile::~ImportFile() = default;

RegSource ImportFile::FromStart() {
    const int fd = held_->fd.get();
    if (::lseek(fd, 0, SEEK_SET) != 0)
        throw std::runtime_error(SystemError(file_));
    return [fd, file = file_](std::uint8_t* buffer, std::size_t size) {
        while (true) {
            const ssize_t n = ::read(fd, buffer, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                throw std::runtime_error(SystemError(file));
        }
    };
}

} // namespace runbolt
