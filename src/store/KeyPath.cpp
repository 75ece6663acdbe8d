// SPDX-License-Identifier: GPL-3.0-or-later
// The rules for key names and paths that the backend checks before it asks its database.
#include "store/KeyPath.h"
#include "store/StoreTexts.h"

#include "store/KeyStore.h"

namespace runbolt {

// One key name: no NUL (the registry's text API cannot carry one) and within the length limit.
void CheckKeyName(const std::string& name) {
    if (name.find('\0') != std::string::npos)
        throw KeyStoreError(KeyStatus::InvalidParameter, said::kKeyNameHoldsNul);
    if (Utf16Length(name) > kMaxKeyNameLength)
        throw KeyStoreError(KeyStatus::InvalidParameter,
                            Wording(said::kKeyNameTooLong, {std::to_string(kMaxKeyNameLength)}));
}

// The components of a path relative to a key: "\" separates, doubled and trailing ones count once, a leading
// one is refused, and the empty path is the key itself.
std::vector<std::string> SplitPath(const std::string& path) {
    if (!path.empty() && path.front() == '\\')
        throw KeyStoreError(KeyStatus::BadPathName, Wording(said::kBadPathName, {path}));
    std::vector<std::string> components;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start) {
            components.push_back(path.substr(start, end - start));
            CheckKeyName(components.back());
        }
        start = end + 1;
    }
    return components;
}

bool ValueNameFits(const std::string& name) {
    return name.find('\0') == std::string::npos && Utf16Length(name) <= kMaxValueNameLength;
}

} // namespace runbolt
