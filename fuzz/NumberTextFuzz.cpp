// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes StrToInt against an independent reading of the number grammar, and IntToStr against it for round trips.
#include "text/NumberText.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Leading spaces, an optional sign, an optional "$", then one or more digits to the end; 32 bits at most.
std::optional<std::int32_t> Reference(const std::string& text) {
    if (text.size() > runbolt::kMaxNumberTextLength) // no count a person types is longer, whatever leads it
        return std::nullopt;
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return std::nullopt;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-')
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    if (first == last)
        return std::nullopt;
    // from_chars would take a sign of its own; the grammar allows only one, already consumed.
    if (*first == '-' || *first == '+')
        return std::nullopt;
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude, base);
    if (error != std::errc() || end != last)
        return std::nullopt;
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFull)
            return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }
    if (magnitude > (negative ? 2147483648ull : 2147483647ull))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

[[noreturn]] void Disagree(const char* what) {
    std::fprintf(stderr, "number_text: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Reference(text);
    try {
        const std::int32_t got = runbolt::StrToInt(text);
        if (!expected)
            Disagree("accepted a text the grammar refuses");
        if (got != *expected)
            Disagree("read a different value");
        // Decimal out must read back as the same number.
        if (runbolt::StrToInt(runbolt::IntToStr(got)) != got)
            Disagree("IntToStr does not read back");
    } catch (const runbolt::ConvertError& failure) {
        if (expected)
            Disagree("refused a valid text");
        if (text.size() > runbolt::kMaxNumberTextLength) {
            // A long text is quoted by its first kQuotedNumberTextLength characters (a UTF-8 continuation byte
            // belongs to the character before it), then "…" and its length in characters; what() is a C string, so
            // both sides are compared only up to a NUL.
            const auto continuation = [&text](std::size_t at) {
                return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
            };
            std::size_t characters = 0;
            std::size_t quoted = text.size();
            for (std::size_t at = 0; at < text.size(); ++at) {
                if (continuation(at))
                    continue;
                if (characters == runbolt::kQuotedNumberTextLength && quoted == text.size())
                    quoted = at;
                ++characters;
            }
            const std::string tail =
                "\xe2\x80\xa6' (" + std::to_string(characters) + " characters) is not a valid integer value";
            const bool matches = std::strcmp(failure.what(), ("'" + text.substr(0, quoted) + tail).c_str()) == 0;
            if (!matches)
                Disagree("the message does not quote the start of a long text and its length");
            return 0;
        }
        // what() is a C string, so a text holding NUL is named up to that NUL.
        const std::string expectedMessage = "'" + text + "' is not a valid integer value";
        if (std::strcmp(failure.what(), expectedMessage.c_str()) != 0)
            Disagree("the message does not name the whole text");
    }
    return 0;
}
