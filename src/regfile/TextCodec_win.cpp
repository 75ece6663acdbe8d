// SPDX-License-Identifier: GPL-3.0-or-later
// Text conversions for .reg files by Windows' own tables, refusing malformed text rather than guessing at it.
#include "regfile/TextCodec.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace runbolt::regtext {

namespace {

constexpr UINT kWindows1252 = 1252;

std::wstring Wide(const std::u16string& units) {
    return std::wstring(units.begin(), units.end());
}

} // namespace

std::optional<std::u16string> Utf8ToUtf16(const std::string& utf8) {
    if (utf8.empty())
        return std::u16string();
    const int size = static_cast<int>(utf8.size());
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, out.data(), length);
    return std::u16string(out.begin(), out.end());
}

std::optional<std::string> Utf16ToUtf8(const std::u16string& utf16) {
    if (utf16.empty())
        return std::string();
    const std::wstring in = Wide(utf16);
    const int size = static_cast<int>(in.size());
    const int length =
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, in.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::nullopt;
    std::string out(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, in.data(), size, out.data(), length, nullptr, nullptr);
    return out;
}

std::optional<char32_t> NextCodePoint(const std::string& text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // Windows judges the sequence (overlong forms, surrogates, beyond U+10FFFF); the lead byte only says how long.
    const auto units = length == 0 || i + length > text.size() ? std::nullopt : Utf8ToUtf16(text.substr(i, length));
    if (!units) {
        ++i;
        return std::nullopt;
    }
    i += length;
    const char16_t first = (*units)[0];
    return units->size() == 2 ? char32_t(0x10000 + ((first - 0xD800) << 10) + ((*units)[1] - 0xDC00)) : first;
}

std::string Cp1252ToUtf8(const std::string& bytes) {
    if (bytes.empty())
        return std::string();
    // Windows maps the five unassigned bytes to the C1 controls of the same number, so every byte converts.
    const int size = static_cast<int>(bytes.size());
    std::wstring wide(bytes.size(), L'\0');
    const int length = ::MultiByteToWideChar(kWindows1252, 0, bytes.data(), size, wide.data(), size);
    wide.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return Utf16ToUtf8(std::u16string(wide.begin(), wide.end())).value_or(std::string());
}

Cp1252Result Utf8ToCp1252(const std::string& utf8) {
    Cp1252Result result;
    result.bytes.reserve(utf8.size());
    // One character at a time, so the first that Windows-1252 cannot hold is the one named; no best fit is taken.
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        if (!NextCodePoint(utf8, i)) {
            result.malformed = true;
            return result;
        }
        const std::string character = utf8.substr(start, i - start);
        const std::wstring wide = Wide(*Utf8ToUtf16(character));
        char bytes[4] = {};
        BOOL lossy = FALSE;
        const int length = ::WideCharToMultiByte(kWindows1252, WC_NO_BEST_FIT_CHARS, wide.data(),
                                                 static_cast<int>(wide.size()), bytes, sizeof bytes, nullptr, &lossy);
        if (length != 1 || lossy) {
            result.unencodable = character;
            return result;
        }
        result.bytes.push_back(bytes[0]);
    }
    return result;
}

} // namespace runbolt::regtext
