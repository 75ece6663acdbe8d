// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as text: decimal out, 32-bit signed integers (decimal or "$" hexadecimal) in.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace runbolt {

class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No text longer than this is taken for a number, however many spaces or zeros lead it: a count a person can type
// fits in the text-entry dialog, which holds 255 characters.
constexpr std::size_t kMaxNumberTextLength = 255;
// How many characters of a longer text a message quotes.
constexpr std::size_t kQuotedNumberTextLength = 40;

// Leading spaces, an optional sign, then digits to the end ("$" introduces hexadecimal digits).
// Throws ConvertError "'%s' is not a valid integer value" for anything else or a value out of range; a text longer
// than kMaxNumberTextLength is refused without being read, and %s is then its start and its length.
std::int32_t StrToInt(const std::string& text);
std::string IntToStr(std::int64_t number);

} // namespace runbolt
