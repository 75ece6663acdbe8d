// SPDX-License-Identifier: GPL-3.0-or-later
// Text conversions for .reg files, done by ICU so that malformed text is caught rather than guessed at.
#include "regfile/TextCodec.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <array>
#include <map>
#include <memory>
#include <stdexcept>

namespace runbolt::regtext {

namespace {

// Windows-1252 in both directions, built once from ICU's own table.
struct Cp1252Table {
    // Indexed by the byte's unsigned value, 0 to 255.
    std::array<UChar32, 256> toUnicode{};
    std::map<UChar32, char> fromUnicode;

    Cp1252Table() {
        UErrorCode status = U_ZERO_ERROR;
        // Held by a unique_ptr so that the converter is closed on the throws below as well.
        const std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open("windows-1252", &status),
                                                                           &ucnv_close);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("cannot load the Windows-1252 table: ") + u_errorName(status));
        // ICU would otherwise put a substitute character for a byte it cannot map; stopping turns
        // that into an error the loop can see.
        ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        for (int byte = 0; byte < 256; ++byte) {
            const char in = static_cast<char>(byte);
            UChar out[2] = {};
            status = U_ZERO_ERROR;
            // The returned length is what counts, not the terminator: byte 0 gives U+0000, which
            // is a character of length 1 here.
            const int32_t length = ucnv_toUChars(converter.get(), out, 2, &in, 1, &status);
            if (U_FAILURE(status) || length != 1)
                throw std::runtime_error("the Windows-1252 table has no character for byte " + std::to_string(byte));
            toUnicode[byte] = out[0];
            // Should two bytes share a character, emplace keeps the lower byte.
            fromUnicode.emplace(out[0], in);
        }
    }
};

// The table is built on the first call, and C++ makes concurrent first calls wait for it. If
// building throws, the exception reaches the caller and the next call tries again.
const Cp1252Table& Table() {
    static const Cp1252Table table;
    return table;
}

void AppendUtf8(std::string& out, UChar32 c) {
    char buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    // The macro checks no bounds; U8_MAX_LENGTH is room enough for a code point's longest form.
    U8_APPEND_UNSAFE(reinterpret_cast<uint8_t*>(buffer), length, c); // every Windows-1252 character is a valid one
    out.append(buffer, static_cast<std::size_t>(length));
}

} // namespace

std::optional<std::u16string> Utf8ToUtf16(const std::string& utf8) {
    if (utf8.empty())
        return std::u16string();
    std::u16string out(utf8.size(), u'\0'); // never more units than bytes
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &length, utf8.data(),
                  static_cast<int32_t>(utf8.size()), &status);
    // Text that is all ASCII fills the buffer exactly and leaves no room for a terminator. ICU
    // reports that as a warning, which U_FAILURE does not count, so only real errors such as
    // malformed bytes end here.
    if (U_FAILURE(status))
        return std::nullopt;
    // Cuts the spare units off: the three bytes E2 82 AC make one unit, so two of the three go.
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::optional<std::string> Utf16ToUtf8(const std::u16string& utf16) {
    if (utf16.empty())
        return std::string();
    std::string out(utf16.size() * 3, '\0'); // a unit never needs more than three bytes; a pair needs four for two
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &length, reinterpret_cast<const UChar*>(utf16.data()),
                static_cast<int32_t>(utf16.size()), &status);
    // An unpaired surrogate is an error to u_strToUTF8, so it ends here and is not replaced.
    if (U_FAILURE(status))
        return std::nullopt;
    out.resize(static_cast<std::size_t>(length));
    return out;
}

std::optional<char32_t> NextCodePoint(const std::string& text, std::size_t& i) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto at = static_cast<int32_t>(i);
    UChar32 c = 0;
    // i must be below the text's size, since U8_NEXT reads the first byte without checking. It
    // makes c negative for an ill-formed sequence.
    U8_NEXT(bytes, at, static_cast<int32_t>(text.size()), c);
    i = static_cast<std::size_t>(at);
    return c < 0 ? std::nullopt : std::optional<char32_t>(static_cast<char32_t>(c));
}

std::string Cp1252ToUtf8(const std::string& bytes) {
    const auto& table = Table();
    std::string out;
    // Only a first guess, as a byte can grow: 0x80 becomes the three bytes E2 82 AC.
    out.reserve(bytes.size());
    for (const char byte : bytes)
        AppendUtf8(out, table.toUnicode[static_cast<unsigned char>(byte)]);
    return out;
}

// Stops at the first character that fails, so bytes then holds just what was converted before it.
Cp1252Result Utf8ToCp1252(const std::string& utf8) {
    const auto& table = Table();
    Cp1252Result result;
    result.bytes.reserve(utf8.size());
    const auto* text = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto length = static_cast<int32_t>(utf8.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(text, i, length, c);
        // Tested before the lookup, which would otherwise miss the negative value and report
        // malformed text as unencodable.
        if (c < 0) {
            result.malformed = true;
            return result;
        }
        const auto found = table.fromUnicode.find(c);
        if (found == table.fromUnicode.end()) {
            // U8_NEXT has moved i past the character, so start to i is its whole UTF-8 form: for a
            // two-byte letter after "a", start is 1 and i is 3.
            result.unencodable = utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start));
            return result;
        }
        result.bytes.push_back(found->second);
    }
    return result;
}

} // namespace runbolt::regtext
