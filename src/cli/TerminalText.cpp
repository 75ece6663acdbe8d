// Escaping for the terminal, decoding UTF-8 with ICU so that a malformed sequence is seen byte by byte.
#include "TerminalText.h"

#include <unicode/utf8.h>

#include <cstdio>

namespace runbolt {

namespace {

void AppendEscape(std::string& out, const char* format, unsigned number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, number);
    out += buffer;
}

} // namespace

std::string TerminalText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            for (int32_t j = start; j < i; ++j)
                AppendEscape(out, "\\x%02x", bytes[j]);
        } else if (c < 0x20 || c == 0x7F) {
            AppendEscape(out, "\\x%02x", static_cast<unsigned>(c));
        } else if (c >= 0x80 && c <= 0x9F) {
            AppendEscape(out, "\\u%04x", static_cast<unsigned>(c));
        } else {
            out.append(text, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
        }
    }
    return out;
}

} // namespace runbolt
