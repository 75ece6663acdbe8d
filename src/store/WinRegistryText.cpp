// SPDX-License-Identifier: GPL-3.0-or-later
// Names, paths and text between the store's UTF-8 and the registry's UTF-16.
#include "store/WinRegistryText.h"

#include "store/KeyStore.h"
#include "store/StoreTexts.h"
#include "store/WinRegistryStatus.h"
#include "store/WinRegistryTexts.h"

#include <algorithm>
#include <limits>

namespace runbolt::winreg {

namespace {

// The registry functions take NUL-terminated names, so a NUL inside one would silently cut it short.
void RefuseNul(const std::string& name, const Wording& action) {
    // std::string searches its whole length, so a NUL in the middle is found where a C string
    // function would stop.
    if (name.find('\0') != std::string::npos)
        Refuse(action, said::kNameHoldsNulCharacter);
}

} // namespace

std::string Narrow(const wchar_t* text, std::size_t length) {
    // The conversion functions treat a zero length as an error, so empty text is answered here.
    if (length == 0)
        return {};
    const int units = static_cast<int>(length);
    // The first call only measures and the second fills. As the length is given, no terminating
    // NUL is counted or written: one unit "é" gives a result of exactly two bytes.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, units, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, units, result.data(), bytes, nullptr, nullptr);
    return result;
}

std::wstring Widen(const char* bytes, std::size_t length, const Wording& action) {
    if (length == 0)
        return {};
    // The system takes lengths as int, so a longer text must be refused before the cast below
    // could change its value.
    if (length > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        Refuse(action, said::kTextTooLong);
    const int size = static_cast<int>(length);
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, size, nullptr, 0);
    // Empty input has already returned, so zero units can only mean failure; MB_ERR_INVALID_CHARS
    // makes malformed bytes fail instead of being replaced.
    if (units == 0)
        Refuse(action, said::kTextNotUtf8);
    std::wstring result(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, size, result.data(), units);
    return result;
}

std::wstring Widen(const std::string& text, const Wording& action) {
    return Widen(text.data(), text.size(), action);
}

// Windows refuses a key name over 255 characters; Wine takes one more, so the limit is held here for both.
std::wstring KeyPath(const std::string& path, const Wording& action) {
    RefuseNul(path, action);
    std::wstring wide = Widen(path, action);
    std::size_t run = 0;
    for (wchar_t unit : wide) {
        // The limit holds for each component, not for the whole path, so the count starts again at
        // every "\": "ab\c" counts 1, 2, 0, 1. It counts UTF-16 units, so a character outside the
        // basic plane counts twice.
        run = unit == L'\\' ? 0 : run + 1;
        if (run > kMaxKeyNameLength)
            Refuse(action, Wording(said::kRegistryKeyNameTooLong, {std::to_string(kMaxKeyNameLength)}));
    }
    return wide;
}

std::wstring ValueName(const std::string& name, const Wording& action) {
    RefuseNul(name, action);
    std::wstring wide = Widen(name, action);
    // Measured after widening, as the limit is in UTF-16 units, not UTF-8 bytes.
    if (wide.size() > kMaxValueNameLength)
        Refuse(action, Wording(said::kRegistryValueNameTooLong, {std::to_string(kMaxValueNameLength)}));
    return wide;
}

bool SameName(const std::wstring& a, const std::wstring& b) {
    // Both lengths are -1, so each name is read up to its first NUL; TRUE ignores case, by ordinal
    // rules that do not vary with the user's locale.
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

std::vector<std::wstring> Components(const std::wstring& path) {
    std::vector<std::wstring> parts;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        // Without a further "\", find gives npos and min turns it into the path's size, so the
        // last component is taken and begin then passes the end. For "a\\b", end is 1, 2 and 4:
        // "a" is kept, the empty piece skipped, "b" kept.
        const std::size_t end = std::min(path.find(L'\\', begin), path.size());
        if (end > begin)
            parts.push_back(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

std::wstring Join(const std::vector<std::wstring>& parts, std::size_t count) {
    std::wstring path;
    for (std::size_t i = 0; i < count; ++i)
        path += (i ? L"\\" : L"") + parts[i];
    return path;
}

} // namespace runbolt::winreg
