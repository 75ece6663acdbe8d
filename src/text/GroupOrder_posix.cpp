// SPDX-License-Identifier: GPL-3.0-or-later
// The collation from ICU, for the locale the user's environment names for collation.
#include "text/GroupOrder.h"

#include <unicode/ucol.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace runbolt {

namespace {

// The collation locale as POSIX names it: LC_ALL, else LC_COLLATE, else LANG; "C" and "POSIX" (and nothing) are
// ICU's root order, which already puts accented letters with their base letters.
std::string CollationLocale() {
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        // "de_DE.UTF-8@euro": ICU wants the language and region only.
        std::string locale(value);
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale.empty() || locale == "C" || locale == "POSIX")
            return "root";
        return locale;
    }
    return "root";
}

void Check(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

// The ASCII letters, digits and space, the characters of most group names, each by its weight in the root
// collation, which is their upper-cased byte (space, then the digits, then the letters, case aside); 0 for every
// other byte.
struct PlainWeights {
    unsigned char weight[256] = {};
    constexpr PlainWeights() {
        weight[static_cast<unsigned char>(' ')] = ' ';
        for (char c = '0'; c <= '9'; ++c)
            weight[static_cast<unsigned char>(c)] = static_cast<unsigned char>(c);
        for (char c = 'A'; c <= 'Z'; ++c)
            weight[static_cast<unsigned char>(c)] = weight[static_cast<unsigned char>(c - 'A' + 'a')] =
                static_cast<unsigned char>(c);
    }
};
constexpr PlainWeights kPlain;

bool IsPlain(UChar32 c) {
    return c >= 0 && c < 0x80 && kPlain.weight[c] != 0;
}

// Whether collator orders names of those characters by their weights as the root collation does: no tailoring of
// them (Danish "aa", Czech "ch", Lithuanian "y", Turkish "i"), no reordering of the digits, spaces that count, no
// numeric order.
bool OrdersPlainNamesAsRoot(const UCollator* collator) {
    UErrorCode status = U_ZERO_ERROR;
    if (ucol_getAttribute(collator, UCOL_ALTERNATE_HANDLING, &status) != UCOL_NON_IGNORABLE ||
        ucol_getAttribute(collator, UCOL_NUMERIC_COLLATION, &status) != UCOL_OFF || U_FAILURE(status))
        return false;
    if (ucol_getReorderCodes(collator, nullptr, 0, &status) != 0 || U_FAILURE(status))
        return false;
    USet* tailored = ucol_getTailoredSet(collator, &status);
    if (U_FAILURE(status))
        return false;
    bool untouched = true;
    for (int32_t i = 0, count = uset_getItemCount(tailored); i < count && untouched; ++i) {
        UChar32 start = 0, end = 0;
        UChar text[32];
        status = U_ZERO_ERROR;
        const int32_t length = uset_getItem(tailored, i, &start, &end, text, 32, &status);
        if (length == 0) { // a range of characters
            for (UChar32 c = std::max<UChar32>(start, 0); c <= std::min<UChar32>(end, 0x7f) && untouched; ++c)
                untouched = !IsPlain(c);
        } else { // a string, a contraction such as "ch": tailored as a whole, beginning with its first character
            untouched = length < 0 || !IsPlain(text[0]);
        }
    }
    uset_close(tailored);
    return untouched;
}

// The order of a and b by their plain weights: below, at or above zero; nothing when either holds another byte.
std::optional<int> ComparePlain(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    int order = 0;
    std::size_t i = 0;
    for (; i < common; ++i) {
        const unsigned char x = kPlain.weight[static_cast<unsigned char>(a[i])];
        const unsigned char y = kPlain.weight[static_cast<unsigned char>(b[i])];
        if (x == 0 || y == 0)
            return std::nullopt;
        if (x != y) {
            order = x < y ? -1 : 1;
            break;
        }
    }
    // The rest of both must be plain too: a character of another kind there could still count for the order.
    for (std::size_t j = i; j < a.size(); ++j)
        if (kPlain.weight[static_cast<unsigned char>(a[j])] == 0)
            return std::nullopt;
    for (std::size_t j = i; j < b.size(); ++j)
        if (kPlain.weight[static_cast<unsigned char>(b[j])] == 0)
            return std::nullopt;
    if (order == 0 && a.size() != b.size())
        order = a.size() < b.size() ? -1 : 1;
    return order; // 0: the same but for case, which the collator does not count either
}

} // namespace

struct GroupCollator::Impl {
    UCollator* collator = nullptr;
    // Names of plain characters compare by their weights, without ICU: the store lists groups in upper-cased byte
    // order, and checking at each start that a hundred thousand are in the collator's is then a pass over bytes.
    bool plainAsRoot = false;
    ~Impl() { ucol_close(collator); }
};

GroupCollator::GroupCollator() : impl_(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    impl_->collator = ucol_open(CollationLocale().c_str(), &status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        impl_->collator = ucol_open("root", &status);
        Check(status, "Cannot open a collator");
    }
    // Secondary strength: letters and accents count, case does not.
    ucol_setStrength(impl_->collator, UCOL_SECONDARY);
    impl_->plainAsRoot = OrdersPlainNamesAsRoot(impl_->collator);
}

GroupCollator::~GroupCollator() = default;

int GroupCollator::Compare(const std::string& a, const std::string& b) const {
    if (impl_->plainAsRoot)
        if (const std::optional<int> order = ComparePlain(a, b))
            return *order;
    UErrorCode status = U_ZERO_ERROR;
    // ICU reads malformed UTF-8 as U+FFFD.
    const UCollationResult order = ucol_strcollUTF8(impl_->collator, a.data(), static_cast<int32_t>(a.size()), b.data(),
                                                    static_cast<int32_t>(b.size()), &status);
    Check(status, "Cannot compare two group names");
    return order == UCOL_LESS ? -1 : order == UCOL_GREATER ? 1 : 0;
}

std::string GroupCollator::Key(const std::string& name) const {
    std::u16string text(name.size() + 1, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()), &length, name.data(),
                         static_cast<int32_t>(name.size()), 0xFFFD, nullptr, &status);
    Check(status, "Cannot read a group name for sorting");
    return Key(std::u16string_view(text.data(), static_cast<std::size_t>(length)));
}

std::string GroupCollator::Key(std::u16string_view name) const {
    const auto* units = reinterpret_cast<const UChar*>(name.data());
    const auto length = static_cast<int32_t>(name.size());
    std::string key(2 * name.size() + 16, '\0');
    int32_t size = ucol_getSortKey(impl_->collator, units, length, reinterpret_cast<uint8_t*>(key.data()),
                                   static_cast<int32_t>(key.size()));
    if (size > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(size));
        size = ucol_getSortKey(impl_->collator, units, length, reinterpret_cast<uint8_t*>(key.data()), size);
    }
    // The key ends in a zero byte, which only gets in the way of comparing keys as strings.
    key.resize(size > 0 ? static_cast<std::size_t>(size - 1) : 0);
    return key;
}

} // namespace runbolt
