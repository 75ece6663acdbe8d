// SPDX-License-Identifier: GPL-3.0-or-later
// The import's file read through one handle that is checked before a byte is read, so it cannot be swapped meanwhile.
#include "cli/ImportFile.h"

#include "cli/WindowsText.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace runbolt {

namespace {

// Owns one Win32 handle and closes it once, hence no copies. CreateFileW reports failure as
// INVALID_HANDLE_VALUE, not null, so that is the value left unclosed.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

} // namespace

struct ImportFile::Held {
    explicit Held(HANDLE handle) : handle(handle) {}
    Handle handle;
};

ImportFile::ImportFile(const std::string& file) : file_(file) {
    const std::wstring path = windowstext::WidePath(file, "read");
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would be
    // called a folder; it goes on to CreateFileW, whose error is reported instead.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw std::runtime_error("cannot read " + file + ": it is a folder, not a .reg file");
    // Without FILE_SHARE_DELETE, nobody can delete or rename the file while it is held. If a later
    // check throws, held_ still closes the handle.
    held_ = std::make_unique<Held>(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (held_->handle.get() == INVALID_HANDLE_VALUE)
        throw std::runtime_error(windowstext::LastError("read", file));
    // A device name (CON, COM1, NUL) opens as something other than a disk file.
    if (::GetFileType(held_->handle.get()) != FILE_TYPE_DISK)
        throw std::runtime_error("cannot read " + file +
                                 ": it is a device, not a regular file; import reads .reg "
                                 "files only");
}

ImportFile::~ImportFile() = default;

// Every source shares the handle's one file position, so a second call also rewinds a source
// obtained earlier: finish one pass before starting the next.
RegSource ImportFile::FromStart() {
    const HANDLE handle = held_->handle.get();
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(handle, start, nullptr, FILE_BEGIN))
        throw std::runtime_error(windowstext::LastError("read", file_));
    return [handle, file = file_](std::uint8_t* buffer, std::size_t room) {
        DWORD n = 0;
        // ReadFile counts in 32 bits: uncapped, a room of 4 GiB would become 0. At the end of the
        // file it succeeds with n at 0.
        if (!::ReadFile(handle, buffer, static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30)), &n, nullptr))
            throw std::runtime_error(windowstext::LastError("read", file));
        return static_cast<std::size_t>(n);
    };
}

} // namespace runbolt
