// SPDX-License-Identifier: GPL-3.0-or-later
// A POSIX file descriptor owned by one object, for the import's and the export's files.
#pragma once

#include <unistd.h>

namespace runbolt {

// Closed when it goes, unless Close() closed it before.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failure to write the last data is seen.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

} // namespace runbolt
