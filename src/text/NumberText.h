// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as text: decimal out, 32-bit signed integers (decimal or "$" hexadecimal) in.
#pragma once

#include "text/Wording.h"

#include <cstdint>
#include <string>

namespace runbolt {

class ConvertError : public WordedError {
public:
    using WordedError::WordedError;
};

// The forms in which StrToInt refuses a text: the text quoted, or its start and how many characters it has.
inline constexpr Form kNotAnInteger{RUNBOLT_FORM("runbolt::NumberText", "'%1' is not a valid integer value")};
inline constexpr Form kLongTextNotAnInteger{
    RUNBOLT_FORM("runbolt::NumberText", "'%1…' (%2 characters) is not a valid integer value")};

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
