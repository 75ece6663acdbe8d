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

std::vector<std::uint8_t> ReadImportFile(const std::string& file) {
    const std::wstring path = windowstext::WidePath(file, "read");
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw std::runtime_error("cannot read " + file + ": it is a folder, not a .reg file");
    const Handle handle(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle.get() == INVALID_HANDLE_VALUE)
        throw std::runtime_error(windowstext::LastError("read", file));
    // A device name (CON, COM1, NUL) opens as something other than a disk file.
    if (::GetFileType(handle.get()) != FILE_TYPE_DISK)
        throw std::runtime_error("cannot read " + file +
                                 ": it is a device, not a regular file; import reads .reg "
                                 "files only");
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle.get(), &size))
        throw std::runtime_error(windowstext::LastError("read", file));
    return ReadToEnd(file, static_cast<std::uint64_t>(size.QuadPart), [&](std::uint8_t* buffer, std::size_t room) {
        DWORD n = 0;
        if (!::ReadFile(handle.get(), buffer, static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30)), &n, nullptr))
            throw std::runtime_error(windowstext::LastError("read", file));
        return static_cast<std::size_t>(n);
    });
}

} // namespace runbolt
