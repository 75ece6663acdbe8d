// Group names in the Groups window's order, by ICU's simple case folding.
#include "GroupOrder.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <utility>

namespace runbolt {

namespace {

// The name as UTF-16, folded or not; a byte that is not UTF-8 becomes U+FFFD, as QString::fromStdString makes it.
std::u16string Utf16(const std::string& name, bool folded) {
    std::u16string out;
    const auto* text = reinterpret_cast<const uint8_t*>(name.data());
    const auto length = static_cast<int32_t>(name.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(text, i, length, c);
        if (c < 0)
            c = 0xFFFD;
        if (folded)
            c = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        UChar units[2];
        int32_t count = 0;
        U16_APPEND_UNSAFE(units, count, c);
        out.append(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(count));
    }
    return out;
}

} // namespace

void SortGroupNames(std::vector<std::string>& names) {
    struct Keyed {
        std::u16string folded;
        std::u16string plain;
        std::string name;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(names.size());
    for (auto& name : names)
        keyed.push_back({Utf16(name, true), Utf16(name, false), std::move(name)});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.folded != b.folded ? a.folded < b.folded : a.plain < b.plain;
    });
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[i].name);
}

} // namespace runbolt
