// SPDX-License-Identifier: GPL-3.0-or-later
// The registry's fold through the system's own upper-case table, the one the registry matches key names with.
#include "store/RegistryFold.h"

#include <windows.h>

#include <cstdint>

extern "C" __declspec(dllimport) WCHAR NTAPI RtlUpcaseUnicodeChar(WCHAR character);

namespace runbolt {

namespace {

// The code point of the well-formed UTF-8 sequence at bytes[i], advancing i past it; nothing, with i unchanged, when
// the bytes there are not one.
bool NextCodePoint(const std::uint8_t* bytes, std::size_t length, std::size_t& i, std::uint32_t& c) {
    const std::uint8_t lead = bytes[i];
    std::size_t units = 0;
    std::uint32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        units = 2, least = 0x80, c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        units = 3, least = 0x800, c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        units = 4, least = 0x10000, c = lead & 0x07u;
    } else {
        return false;
    }
    if (length - i < units)
        return false;
    for (std::size_t k = 1; k < units; ++k) {
        if ((bytes[i + k] & 0xC0u) != 0x80u)
            return false;
        c = (c << 6) | (bytes[i + k] & 0x3Fu);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    i += units;
    return true;
}

void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        return;
    }
    if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    }
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
}

} // namespace

std::string RegistryFold(const std::string& name) {
    std::string folded;
    folded.reserve(name.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    std::size_t i = 0;
    while (i < name.size()) {
        if (bytes[i] < 0x80) {
            const char c = static_cast<char>(bytes[i++]);
            folded.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
            continue;
        }
        std::uint32_t c = 0;
        if (!NextCodePoint(bytes, name.size(), i, c)) {
            folded.push_back(static_cast<char>(bytes[i++])); // kept as it is
            continue;
        }
        // The table maps UTF-16 units one at a time and leaves surrogate pairs alone.
        AppendUtf8(folded, c > 0xFFFF ? c : RtlUpcaseUnicodeChar(static_cast<WCHAR>(c)));
    }
    return folded;
}

} // namespace runbolt
