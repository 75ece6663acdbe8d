// SPDX-License-Identifier: GPL-3.0-or-later
// Escaping for the terminal, decoding UTF-8 strictly so that a malformed sequence is seen byte by byte.
#include "cli/TerminalText.h"

#include "regfile/TextCodec.h"

#include <cstdio>

namespace runbolt {

namespace {

void AppendEscape(std::string& out, const char* format, unsigned number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, number);
    out += buffer;
}

// The direction controls: a terminal honours them too, so one in a name would reorder the rest of its line.
bool IsDirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

std::string TerminalText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const auto decoded = regtext::NextCodePoint(text, i);
        const char32_t c = decoded.value_or(0);
        if (!decoded) {
            for (std::size_t j = start; j < i; ++j)
                AppendEscape(out, "\\x%02x", static_cast<unsigned char>(text[j]));
        } else if (c < 0x20 || c == 0x7F) {
            AppendEscape(out, "\\x%02x", static_cast<unsigned>(c));
        } else if ((c >= 0x80 && c <= 0x9F) || IsDirectionControl(c)) {
            AppendEscape(out, "\\u%04x", static_cast<unsigned>(c));
        } else {
            out.append(text, static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
        }
    }
    return out;
}

} // namespace runbolt
