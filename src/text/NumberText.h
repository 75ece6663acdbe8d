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

// Leading spaces, an optional sign, then digits to the end ("$" introduces hexadecimal digits).
// Throws ConvertError "'%s' is not a valid integer value" for anything else or a value out of range.
std::int32_t StrToInt(const std::string& text);
std::string IntToStr(std::int64_t number);

} // namespace runbolt
