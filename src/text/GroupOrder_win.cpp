// SPDX-License-Identifier: GPL-3.0-or-later
// The collation of the Windows user locale: CompareStringEx, and the sort keys it compares by, case ignored.
#include "text/GroupOrder.h"

#include <windows.h>

#include <stdexcept>

namespace runbolt {

namespace {

// Compare and Key must pass the same flags and locale, so that comparing two keys byte by byte
// gives the order CompareStringEx gives for the names themselves.
constexpr DWORD kIgnoreCase = LINGUISTIC_IGNORECASE;

// Converts in two calls, the first to measure and the second to fill. The empty name returns early
// because MultiByteToWideChar fails on a length of zero. Since the length is passed explicitly,
// size counts no terminating zero.
std::wstring Wide(const std::string& name) {
    if (name.empty())
        return {};
    // Without MB_ERR_INVALID_CHARS a byte that is not UTF-8 becomes U+FFFD, as it does everywhere else.
    const int size = MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), wide.data(), size);
    return wide;
}

// Call it straight after the Windows call that failed: the number in the message is whatever
// GetLastError() holds by then.
[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + " (error " + std::to_string(GetLastError()) + ")");
}

} // namespace

struct GroupCollator::Impl {};

GroupCollator::GroupCollator() = default;
GroupCollator::~GroupCollator() = default;

int GroupCollator::Compare(const std::string& a, const std::string& b) const {
    const std::wstring first = Wide(a);
    const std::wstring second = Wide(b);
    const int order =
        CompareStringEx(LOCALE_NAME_USER_DEFAULT, kIgnoreCase, first.data(), static_cast<int>(first.size()),
                        second.data(), static_cast<int>(second.size()), nullptr, nullptr, 0);
    if (order == 0)
        Fail("Cannot compare two group names");
    // CompareStringEx answers 1, 2 or 3 for less, equal or greater, and CSTR_EQUAL is 2, so the
    // result is -1, 0 or 1. Its 0 means failure and has to be caught first, or it would come out
    // as -2.
    return order - CSTR_EQUAL;
}

std::string GroupCollator::Key(const std::string& name) const {
    const std::wstring wide = Wide(name);
    return Key(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

std::string GroupCollator::Key(std::u16string_view name) const {
    if (name.empty())
        return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(name.data());
    const int length = static_cast<int>(name.size());
    const DWORD flags = LCMAP_SORTKEY | kIgnoreCase;
    // With LCMAP_SORTKEY the size is in bytes, not wide characters, which is why the key is a
    // std::string and its buffer is only cast to LPWSTR.
    const int size = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, wide, length, nullptr, 0, nullptr, nullptr, 0);
    if (size <= 0)
        Fail("Cannot make the sort key of a group name");
    std::string key(static_cast<std::size_t>(size), '\0');
    LCMapStringEx(LOCALE_NAME_USER_DEFAULT, flags, wide, length, reinterpret_cast<LPWSTR>(key.data()), size, nullptr,
                  nullptr, 0);
    // The key's last byte is a terminating zero.
    key.pop_back();
    return key;
}

} // namespace runbolt
