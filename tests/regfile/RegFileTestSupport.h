// .reg file bytes built by the compiler's own encoders, so the tests do not lean on the converter they check.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace runbolt::test {

// A "Windows Registry Editor Version 5.00" file as Registry Editor saves it: UTF-16LE after a byte-order mark.
inline std::vector<std::uint8_t> Utf16File(const std::u16string& text) {
    std::vector<std::uint8_t> bytes{0xFF, 0xFE};
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

// A file of single bytes, as a REGEDIT4 file or a plain-text one is.
inline std::vector<std::uint8_t> ByteFile(const std::string& bytes) {
    return {bytes.begin(), bytes.end()};
}

inline std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (const int value : values)
        bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

} // namespace runbolt::test
