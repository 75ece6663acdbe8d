// The import's file read through one handle that is checked before a byte is read, so it cannot be swapped meanwhile.
#include "ImportFile.h"

#include "WindowsText.h"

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
    const auto tooLarge = [&file] {
        return std::runtime_error("cannot import " + file + ": it is larger than " +
                                  std::to_string(kMaxImportFileBytes / (1024 * 1024)) +
                                  " MiB, the most runbolt-groups imports");
    };
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle.get(), &size))
        throw std::runtime_error(windowstext::LastError("read", file));
    if (static_cast<std::uint64_t>(size.QuadPart) > kMaxImportFileBytes)
        throw tooLarge();

    // Read to the end rather than to the size seen, and stop past the limit, should the file grow meanwhile.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart) + 1);
    std::size_t used = 0;
    while (true) {
        if (used == bytes.size()) {
            if (bytes.size() > kMaxImportFileBytes)
                throw tooLarge();
            bytes.resize(std::min<std::size_t>(bytes.size() * 2, kMaxImportFileBytes + 1));
        }
        DWORD n = 0;
        if (!::ReadFile(handle.get(), bytes.data() + used, static_cast<DWORD>(bytes.size() - used), &n, nullptr))
            throw std::runtime_error(windowstext::LastError("read", file));
        if (n == 0)
            break;
        used += n;
    }
    bytes.resize(used);
    return bytes;
}

} // namespace runbolt
