// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions of .reg text that need no platform's tables.
#include "regfile/TextCodec.h"

#include <cstdio>

namespace runbolt::regtext {

std::vector<std::uint8_t> ToLittleEndianBytes(const std::u16string& units) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        // The low byte goes first, whatever the machine's own byte order: 0x20AC becomes AC 20.
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::u16string FromLittleEndianBytes(const std::uint8_t* bytes, std::size_t size) {
    std::u16string units;
    units.reserve(size / 2);
    // Testing i + 1 keeps the second read inside the buffer, so an odd last byte is left out and a
    // size of 0 gives an empty string.
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return units;
}

std::string CodePointName(const std::string& character) {
    const auto units = Utf8ToUtf16(character);
    // U+FFFD stands for input that is malformed or empty, so a message still has something to
    // show.
    char32_t c = 0xFFFD;
    if (units && !units->empty()) {
        const char16_t first = (*units)[0];
        const bool pair = first >= 0xD800 && first <= 0xDBFF && units->size() > 1;
        // For the pair D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        c = pair ? 0x10000 + ((first - 0xD800) << 10) + ((*units)[1] - 0xDC00) : first;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

} // namespace runbolt::regtext
