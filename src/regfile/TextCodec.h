// SPDX-License-Identifier: GPL-3.0-or-later
// The three encodings a .reg file meets: the store's UTF-8, UTF-16LE and Windows-1252, converted without loss or not at
// all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runbolt::regtext {

// The UTF-16 code units of well-formed UTF-8, or nothing when utf8 is not well formed.
std::optional<std::u16string> Utf8ToUtf16(const std::string& utf8);
// The UTF-8 of well-formed UTF-16, or nothing when it holds an unpaired surrogate.
std::optional<std::string> Utf16ToUtf8(const std::u16string& utf16);

// The code point of the UTF-8 character at text[i], with i moved past it; or nothing when the bytes there are not
// well formed, with i moved past at least one of them (each such byte is shown on its own by callers).
std::optional<char32_t> NextCodePoint(const std::string& text, std::size_t& i);

// Windows-1252 as Windows maps it: every byte is a character (the five unassigned bytes are the C1 controls of the
// same number), so decoding never fails.
std::string Cp1252ToUtf8(const std::string& bytes);

// The Windows-1252 bytes of well-formed UTF-8.
struct Cp1252Result {
    std::string bytes;
    // When the text holds a character Windows-1252 has no byte for: that character, as UTF-8.
    std::optional<std::string> unencodable;
    bool malformed = false; // utf8 was not well formed
};
Cp1252Result Utf8ToCp1252(const std::string& utf8);

// UTF-16 code units as little-endian bytes, and back (bytes must be of even length).
std::vector<std::uint8_t> ToLittleEndianBytes(const std::u16string& units);
std::u16string FromLittleEndianBytes(const std::uint8_t* bytes, std::size_t size);

// "U+20AC" for a one-character UTF-8 string, for messages.
std::string CodePointName(const std::string& character);

} // namespace runbolt::regtext
