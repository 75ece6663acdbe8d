// SPDX-License-Identifier: GPL-3.0-or-later
// The registry's fold through ICU's case tables, where there is no registry to ask.
#include "store/RegistryFold.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace runbolt {

namespace {

// The registry's upper case of one code point: the simple mapping, but only where lower-casing gives the code point
// back and only inside the 16-bit range, because the registry maps UTF-16 units one at a time and leaves surrogate
// pairs alone.
UChar32 RegistryUpper(UChar32 c) {
    if (c > 0xFFFF)
        return c;
    const UChar32 upper = u_toupper(c);
    return upper <= 0xFFFF && u_tolower(upper) == c ? upper : c;
}

} // namespace

std::string RegistryFold(const std::string& name) {
    std::string folded;
    folded.reserve(name.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    std::int32_t i = 0;
    while (i < length) {
        if (bytes[i] < 0x80) {
            const char c = static_cast<char>(bytes[i++]);
            folded.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
            continue;
        }
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            folded.append(name, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
            continue;
        }
        std::uint8_t buffer[U8_MAX_LENGTH];
        std::int32_t written = 0;
        U8_APPEND_UNSAFE(buffer, written, RegistryUpper(c)); // a mapped code point is always a valid one
        folded.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(written));
    }
    return folded;
}

} // namespace runbolt
