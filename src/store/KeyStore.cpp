// SPDX-License-Identifier: GPL-3.0-or-later
// Value helpers and the default steps shared by every backend.
#include "store/KeyStore.h"

#include <algorithm>

namespace runbolt {

// Turns text and numbers into stored bytes and back, builds the many-value calls of Key out of its
// single-value ones, and measures UTF-8 text. The Key bodies here run only where a backend does
// not override them. They open no atomic unit, so a caller that needs one consistent view or an
// all-or-nothing write must wrap them in ReadAtomically or RunAtomically. Utf16Length and IsUtf8
// share one decoder, so they agree on which bytes are malformed.
Value Value::string(const std::string& text) {
    Value value{ValueType::String, {}};
    value.data.reserve(text.size() + 1); // one allocation: an import makes a million of these
    value.data.assign(text.begin(), text.end());
    value.data.push_back(0);
    return value;
}

// Shifting puts the low byte first whatever the host's byte order: 0x01020304 is stored as 04 03
// 02 01.
Value Value::dword(std::uint32_t number) {
    return Value{
        ValueType::DWord,
        {std::uint8_t(number), std::uint8_t(number >> 8), std::uint8_t(number >> 16), std::uint8_t(number >> 24)}};
}

// Data without a NUL is returned whole; the type is not looked at.
std::string Value::text() const {
    const auto end = std::find(data.begin(), data.end(), std::uint8_t(0));
    return std::string(data.begin(), end);
}

std::vector<std::pair<std::string, Value>> Key::readValues() {
    std::vector<std::pair<std::string, Value>> values;
    for (auto& name : valueNames()) {
        // A value that has gone since the names were listed is left out. The name is moved only
        // after the read has used it.
        if (auto value = readValue(name))
            values.emplace_back(std::move(name), std::move(*value));
    }
    return values;
}

void Key::readSubkeyValues(const std::function<void(SubkeyValues& subkey)>& visit) {
    auto names = subkeyNames();
    for (std::size_t order = 0; order < names.size(); ++order) {
        // Must come before the name is moved out below. A subkey deleted since the listing makes
        // this throw, after earlier ones were already visited.
        const auto key = openKey(names[order]);
        SubkeyValues subkey{std::move(names[order]), order, !key->subkeyNames().empty(), key->readValues()};
        visit(subkey);
    }
}

std::vector<std::optional<Value>> Key::readValuesAt(const std::string& path, const std::vector<std::string>& names) {
    auto key = openKey(path);
    std::vector<std::optional<Value>> values;
    values.reserve(names.size());
    for (const auto& name : names)
        values.push_back(key->readValue(name));
    return values;
}

void Key::writeValues(const std::vector<ValueToWrite>& values) {
    for (const auto& value : values)
        writeValue(value.name, value.value);
}

void Key::writeValueAt(const std::string& path, const std::string& name, const Value& value) {
    std::unique_ptr<Key> key;
    try {
        key = createKey(path);
    } catch (const KeyCreateError&) {
        // Caught ahead of its base class so that it passes through unchanged.
        throw;
    } catch (const KeyStoreError& failure) {
        throw KeyCreateError(failure.status(), failure.wording());
    }
    // Outside the try, so a failed write is not reported as a failed key.
    key->writeValue(name, value);
}

} // namespace runbolt

namespace runbolt {

namespace {

// The length of the well-formed UTF-8 sequence starting at text[i], or 0 when the byte there does not start one.
std::size_t SequenceLength(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else
        return 0;
    // Keeps the reads below inside the text: E2 82 at the very end gives 0.
    if (i + length > text.size())
        return 0;
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    return length;
}

} // namespace

std::size_t Utf16Length(const std::string& utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = SequenceLength(utf8, i);
        // Four bytes encode a character above U+FFFF, which takes a surrogate pair in UTF-16.
        units += length == 4 ? 2 : 1;
        // A malformed byte still advances by one, or the loop would never end.
        i += length == 0 ? 1 : length;
    }
    return units;
}

bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

} // namespace runbolt
