// SPDX-License-Identifier: GPL-3.0-or-later
// What the .reg writer and reader share.
#include "regfile/RegFileText.h"

#include "regfile/RegFile.h"

#include <algorithm>
#include <cstdio>

namespace runbolt::regfile {

namespace {

// Characters, not bytes, so that an excerpt never cuts one.
std::size_t CharCount(const std::string& utf8) {
    // Counts the bytes that don't continue a UTF-8 sequence, so a two-byte "é" counts once.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

bool IsTextType(ValueType type) {
    // The writer re-encodes data of these types from UTF-8; other types go out as raw bytes.
    return type == ValueType::String || type == ValueType::ExpandString || type == ValueType::MultiString;
}

std::string HexDigits(std::uint32_t number, int width) {
    char buffer[16];
    // The width is a minimum, padded with zeros: 10 at width 2 gives "0a".
    std::snprintf(buffer, sizeof buffer, "%0*x", width, static_cast<unsigned>(number));
    return buffer;
}

std::string Excerpt(const std::string& text) {
    constexpr std::size_t kLength = 40;
    if (CharCount(text) <= kLength)
        return text;
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < kLength; ++chars) {
        ++end;
        // Takes in the character's continuation bytes, so the cut falls between characters.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end) + "...";
}

std::string ShortKeyText(const std::vector<std::string>& path) {
    std::string below;
    for (const auto& name : path) {
        below += (below.empty() ? "" : "\\") + name;
        // UTF-8 takes at most four bytes a character, so past 160 bytes there are over 40
        // characters and Excerpt drops the rest anyway.
        if (below.size() > 4 * 40)
            break;
    }
    return path.empty() ? kRegRootKey : std::string(kRegRootKey) + "\\" + Excerpt(below);
}

std::string DepthText(std::size_t levelsBelowRoot) {
    // A path of one name reads as 3 levels.
    return std::to_string(levelsBelowRoot + kRootDepthInHive) + " levels deep; the registry holds keys at most " +
           std::to_string(kMaxKeyDepth) + " levels deep";
}

std::string KeyPathText(const std::vector<std::string>& path) {
    // An empty path gives the root key alone.
    std::string text = kRegRootKey;
    for (const auto& name : path)
        text += "\\" + name;
    return text;
}

std::string Quoted(const std::string& text) {
    // Escapes nothing, so it suits messages; file text goes through Escaped or EscapedName.
    return "\"" + text + "\"";
}

char AsciiLower(char c) {
    // Bytes of multi-byte characters pass unchanged, whatever the locale.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace runbolt::regfile
