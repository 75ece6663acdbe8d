// SPDX-License-Identifier: GPL-3.0-or-later
// Registry statuses as the store's statuses and messages.
#include "store/WinRegistryStatus.h"

#include "store/StoreTexts.h"
#include "store/WinRegistryText.h"
#include "store/WinRegistryTexts.h"

#include <memory>

namespace runbolt::winreg {

// Without its line end, in FormatMessage's own choice of language.
Wording SystemMessage(LONG status) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(status), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // FormatMessageW allocates this buffer itself, and it must go back through LocalFree; the
    // owner does that even when Narrow throws. When the call fails the pointer stays null, and
    // unique_ptr then frees nothing.
    std::unique_ptr<wchar_t, decltype(&LocalFree)> owner(buffer, &LocalFree);
    std::string text = length ? Narrow(buffer, length) : std::string();
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    // A status the system has no text for still gives a message, by its number: 12345 without a
    // text reads "registry error 12345".
    return text.empty() ? Wording(said::kRegistryError, {std::to_string(status)}) : Wording(text);
}

KeyStatus StatusOf(LONG status) {
    // A missing key and a missing path above it are one case to callers. Whatever is not listed
    // becomes IoError, and that includes ERROR_SUCCESS, so only a failed status belongs here;
    // Check tests for success before it calls Fail.
    switch (status) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return KeyStatus::NotFound;
    case ERROR_ACCESS_DENIED:
        return KeyStatus::AccessDenied;
    case ERROR_KEY_DELETED:
        return KeyStatus::KeyDeleted;
    case ERROR_INVALID_PARAMETER:
    case ERROR_INVALID_NAME:
        return KeyStatus::InvalidParameter;
    case ERROR_BAD_PATHNAME:
        return KeyStatus::BadPathName;
    default:
        return KeyStatus::IoError;
    }
}

[[noreturn]] void Fail(LONG status, const Wording& action) {
    throw KeyStoreError(StatusOf(status), Wording(said::kBecause, {action, SystemMessage(status)}));
}

[[noreturn]] void Refuse(const Wording& action, const Wording& reason) {
    // No system call has failed at this point, so the status is fixed and the reason comes from
    // the caller instead of SystemMessage.
    throw KeyStoreError(KeyStatus::InvalidParameter, Wording(said::kBecause, {action, reason}));
}

void Check(LONG status, const Wording& action) {
    if (status != ERROR_SUCCESS)
        Fail(status, action);
}

std::string Quoted(const std::string& name) {
    return "'" + name + "'";
}

} // namespace runbolt::winreg
