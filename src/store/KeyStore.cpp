// Value helpers shared by every backend.
#include "KeyStore.h"

#include <algorithm>

namespace runbolt {

Value Value::string(const std::string& text) {
    Value value{ValueType::String, std::vector<std::uint8_t>(text.begin(), text.end())};
    value.data.push_back(0);
    return value;
}

Value Value::dword(std::uint32_t number) {
    return Value{ValueType::DWord,
                 {std::uint8_t(number), std::uint8_t(number >> 8), std::uint8_t(number >> 16), std::uint8_t(number >> 24)}};
}

std::string Value::text() const {
    const auto end = std::find(data.begin(), data.end(), std::uint8_t(0));
    return std::string(data.begin(), end);
}

} // namespace runbolt
