// SPDX-License-Identifier: GPL-3.0-or-later
// The export's file by Win32 calls, in the target's folder held open: a new file beside the target, flushed, moved
// over it.
#include "cli/ExportFile.h"

#include "cli/WindowsText.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace runbolt::exportfile {

namespace {

std::wstring Wide(const std::string& file) {
    return windowstext::WidePath(file, "write");
}

std::string SystemError(const std::string& what, const std::string& file) {
    return windowstext::LastError(what, file);
}

// A handle that is closed when it goes.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (valid())
            ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    void Reset(HANDLE handle) {
        if (valid())
            ::CloseHandle(handle_);
        handle_ = handle;
    }
    // Closes now, so that a failure to write the last data is seen.
    bool Close() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return ::CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

// A temporary file beside the target, removed unless it was moved into place.
class PendingFile {
public:
    explicit PendingFile(std::wstring path) : path_(std::move(path)) {}
    ~PendingFile() {
        if (!placed_)
            ::DeleteFileW(path_.c_str());
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    void Placed() { placed_ = true; }

private:
    std::wstring path_;
    bool placed_ = false;
};

// A new file of a name no other has, in the target's folder, so the move over the target stays on one volume.
HANDLE CreateFileBeside(const std::filesystem::path& target, std::wstring& name) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : L".";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (folder / (L"." + target.filename().wstring() + L"." + std::to_wstring(random()) + L".tmp")).wstring();
        const HANDLE handle =
            ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS)
            return handle;
    }
    return INVALID_HANDLE_VALUE;
}

} // namespace

struct TargetFolder::Held {
    Handle folder{INVALID_HANDLE_VALUE};
    std::filesystem::path base; // the folder as the system resolved it when it was opened
    std::wstring name;          // the target's last part; empty when the path ends in a separator
    std::filesystem::path Target() const { return base / name; }
};

TargetFolder::TargetFolder(const std::string& file) : file_(file), held_(std::make_unique<Held>()) {
    const std::filesystem::path target(Wide(file));
    held_->name = target.filename().wstring();
    if (held_->name.empty())
        return;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : L".";
    // Held open without FILE_SHARE_DELETE, the folder cannot be renamed or removed, nor a folder above it renamed,
    // until the export is done; everything after goes through the path the system resolved it to, so a link or
    // junction switched meanwhile changes nothing.
    held_->folder.Reset(::CreateFileW(folder.wstring().c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!held_->folder.valid())
        throw ExportFileError(SystemError("write", file));
    std::wstring resolved(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = ::GetFinalPathNameByHandleW(held_->folder.get(), resolved.data(),
                                                         static_cast<DWORD>(resolved.size()), FILE_NAME_NORMALIZED);
        if (length == 0)
            break;
        if (length < resolved.size()) {
            resolved.resize(length);
            held_->base = resolved;
            return;
        }
        resolved.assign(length, L'\0');
    }
    held_->base = folder; // the handle still keeps the folder where it is
}

TargetFolder::~TargetFolder() = default;

Target TargetFolder::Inspect() {
    if (held_->name.empty())
        return {TargetKind::Folder, {}};
    // A device name (NUL, CON, COM1) names the device wherever it is written, but below the folder's resolved \\?\
    // form it names a plain file, which the rename would make. The system gives a device's full path as \\.\NAME.
    const std::wstring given = Wide(file_);
    const DWORD length = ::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    if (length > 0 && ::GetFullPathNameW(given.c_str(), length, full.data(), nullptr) > 0 &&
        full.rfind(LR"(\\.\)", 0) == 0)
        return {TargetKind::Other, {}};
    const std::wstring path = held_->Target().wstring();
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return {}; // the write names the missing folder
    } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return {TargetKind::Folder, {}};
    }
    // Device names such as NUL or COM1 open as something other than a disk file.
    Handle handle(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid())
        throw ExportFileError(SystemError("read, to see that it is no group store,", file_));
    if (::GetFileType(handle.get()) != FILE_TYPE_DISK)
        return {TargetKind::Other, {}};
    std::string head(kHeadSize, '\0');
    DWORD read = 0;
    if (!::ReadFile(handle.get(), head.data(), static_cast<DWORD>(head.size()), &read, nullptr))
        throw ExportFileError(SystemError("read, to see that it is no group store,", file_));
    head.resize(read);
    return {TargetKind::Regular, head};
}

void TargetFolder::ReplaceWhole(const std::function<void(const ExportWrite& write)>& produce) {
    if (held_->name.empty())
        throw ExportFileError("cannot write " + file_ + ": it names a folder, not a file");
    const std::filesystem::path target = held_->Target();
    std::wstring temporary;
    const HANDLE created = CreateFileBeside(target, temporary);
    if (created == INVALID_HANDLE_VALUE)
        throw ExportFileError(SystemError("write", file_));
    // Before the handle, so that it goes after it: a file still open, shared with no one, cannot be deleted.
    PendingFile pending(temporary);
    Handle handle(created);
    produce([&](const std::uint8_t* bytes, std::size_t size) {
        std::size_t written = 0;
        while (written < size) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - written, 1 << 30));
            DWORD n = 0;
            if (!::WriteFile(handle.get(), bytes + written, chunk, &n, nullptr))
                throw ExportFileError(SystemError("write", file_));
            written += n;
        }
    });
    if (!::FlushFileBuffers(handle.get()) || !handle.Close())
        throw ExportFileError(SystemError("write", file_));
    if (!::MoveFileExW(temporary.c_str(), target.wstring().c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw ExportFileError(SystemError("write", file_));
    pending.Placed();
}

} // namespace runbolt::exportfile
