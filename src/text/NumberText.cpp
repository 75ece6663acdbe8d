// SPDX-License-Identifier: GPL-3.0-or-later
// The one conversion of text to a number that every window uses, with its message.
#include "text/NumberText.h"

namespace runbolt {

namespace {

int DigitValue(char c, int base) {
    int digit = -1;
    if (c >= '0' && c <= '9')
        digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
    return digit;
}

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; // not a UTF-8 continuation byte
}

// The first limit characters of text.
std::string Start(const std::string& text, std::size_t limit) {
    std::size_t cut = 0;
    for (std::size_t characters = 0; cut < text.size(); ++cut)
        if (StartsCharacter(text[cut]) && characters++ == limit)
            break;
    return text.substr(0, cut);
}

// How many characters text holds, as its reader counts them.
std::size_t Characters(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text)
        count += StartsCharacter(byte);
    return count;
}

} // namespace

std::int32_t StrToInt(const std::string& text) {
    // The message quotes what it refuses; a text of megabytes would make a message no box can show.
    if (text.size() > kMaxNumberTextLength)
        throw ConvertError(
            Wording(kLongTextNotAnInteger, {Start(text, kQuotedNumberTextLength), std::to_string(Characters(text))}));
    const auto fail = [&text]() { return ConvertError(Wording(kNotAnInteger, {text})); };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size())
        throw fail();
    // Accumulate as a magnitude so that -2147483648 fits; hexadecimal may fill all 32 bits.
    const std::uint64_t limit = base == 16 ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i], base);
        if (digit < 0)
            throw fail();
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            throw fail();
    }
    if (base == 16) {
        const auto bits = static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
        return negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(bits)) : bits;
    }
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<std::int32_t>(magnitude);
}

std::string IntToStr(std::int64_t number) {
    return std::to_string(number);
}

} // namespace runbolt
