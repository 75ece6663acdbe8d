// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own texts for its errors, in UTF-8.
#include "cli/WindowsText.h"

#include "regfile/TextCodec.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <stdexcept>

namespace runbolt::windowstext {

// Converts strictly: a path that is not valid UTF-8 throws instead of reaching Windows as some
// other name. what is the verb that completes "cannot ...", as in LastError.
std::wstring WidePath(const std::string& path, const std::string& what) {
    const auto units = regtext::Utf8ToUtf16(path);
    if (!units)
        throw std::runtime_error("cannot " + what + " " + path + ": the name is not valid UTF-8");
    return std::wstring(units->begin(), units->end());
}

std::string LastError(const std::string& what, const std::string& path) {
    // Read before any other call, because FormatMessageW and LocalFree can themselves change the
    // thread's last error.
    const DWORD code = ::GetLastError();
    wchar_t* text = nullptr;
    ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::u16string units;
    if (text) {
        for (const wchar_t* c = text; *c; ++c)
            units.push_back(static_cast<char16_t>(*c));
        ::LocalFree(text);
    }
    // The system's texts end in a full stop and a line break.
    while (!units.empty() &&
           (units.back() == u'\n' || units.back() == u'\r' || units.back() == u' ' || units.back() == u'.'))
        units.pop_back();
    // With no system text units is still empty, so the number stands in: code 5 would then give
    // "cannot open x: Windows error 5".
    const auto reason = regtext::Utf16ToUtf8(units);
    return "cannot " + what + " " + path + ": " +
           (reason && !reason->empty() ? *reason : "Windows error " + std::to_string(code));
}

} // namespace runbolt::windowstext
