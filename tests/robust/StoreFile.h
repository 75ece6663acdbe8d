// SPDX-License-Identifier: GPL-3.0-or-later
// Looks at a store file from outside the store: SQLite's own integrity check and the file's exact bytes.
#pragma once

#include "store/SqliteFrameVfs.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <linux/fs.h>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace runbolt::test {

// Runs sql on file through a connection of its own (and the store's VFS, so that every page written keeps its
// checksum); the first column of each row it returns, one a line.
inline std::string RunSql(const std::string& file, const std::string& sql) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, FrameVfsName());
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    if (opened != SQLITE_OK)
        return std::string("cannot open: ") + sqlite3_errstr(opened);
    std::string result;
    const auto collect = [](void* out, int, char** values, char**) {
        auto& text = *static_cast<std::string*>(out);
        text += (text.empty() ? "" : "\n") + std::string(values[0] ? values[0] : "(null)");
        return 0;
    };
    char* error = nullptr;
    if (sqlite3_exec(db.get(), sql.c_str(), collect, &result, &error) != SQLITE_OK) {
        result = std::string("failed: ") + (error ? error : "");
        sqlite3_free(error);
    }
    return result;
}

// What PRAGMA integrity_check says of file, through a connection of its own ("ok" when sound).
inline std::string IntegrityCheck(const std::string& file) {
    return RunSql(file, "PRAGMA integrity_check");
}

inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Sets or clears the file's immutable attribute (chattr +i); "" when done, else why it cannot be done here.
inline std::string SetImmutable(const std::filesystem::path& file, bool on) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    int flags = 0;
    std::string why;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
        why = std::string("the file system keeps no file attributes (") + std::strerror(errno) + ")";
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    if (why.empty() && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
        why = std::string("the file cannot be made immutable here (") + std::strerror(errno) + ")";
    ::close(fd);
    return why;
}

} // namespace runbolt::test
