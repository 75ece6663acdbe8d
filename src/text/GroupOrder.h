// SPDX-License-Identifier: GPL-3.0-or-later
// The order every list of groups is shown in, the Groups window's and the command line's alike; no Qt.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runbolt {

// Sorts UTF-8 group names by the user's locale without regard to case ("Émile" before "Zed"); names that collate
// the same, such as two spellings of one accent, keep a fixed order by their bytes.
void SortGroupNames(std::vector<std::string>& names);

// The user's collation of UTF-8 names, case ignored; a byte that is not UTF-8 counts as U+FFFD. One form per
// platform: ICU for the locale the environment names, or the Windows user locale (CompareStringEx).
class GroupCollator {
public:
    GroupCollator();
    ~GroupCollator();
    GroupCollator(const GroupCollator&) = delete;
    GroupCollator& operator=(const GroupCollator&) = delete;

    // Below, at or above zero as a sorts before, with or after b.
    int Compare(const std::string& a, const std::string& b) const;
    // A key that compares byte by byte as Compare compares the names.
    std::string Key(const std::string& name) const;
    // The same for a name in UTF-16, as file names come, without a round trip through UTF-8.
    std::string Key(std::u16string_view name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace runbolt
