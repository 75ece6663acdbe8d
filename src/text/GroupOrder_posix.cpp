// SPDX-License-Identifier: GPL-3.0-or-later
// The collation from ICU, for the locale the user's environment names for collation.
#include "text/GroupOrder.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <cstdlib>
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

} // namespace

struct GroupCollator::Impl {
    UCollator* collator = nullptr;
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
}

GroupCollator::~GroupCollator() = default;

int GroupCollator::Compare(const std::string& a, const std::string& b) const {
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
