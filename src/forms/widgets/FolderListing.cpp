// SPDX-License-Identifier: GPL-3.0-or-later
// One read of a folder: its subfolders for the folder list and its program files for the file list.
#include "forms/widgets/FolderListing.h"

#include "forms/widgets/FileMask.h"
#include "text/GroupOrder.h"

#include <QString>
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runbolt {

namespace {

// In the user's collation, case ignored, as the Groups list is ordered ("ä.exe" with the a's, not after "Z");
// names it cannot tell apart keep a fixed order by their code units. One key per name, made once.
void SortNames(QStringList& names) {
    const GroupCollator collator;
    std::vector<std::pair<std::string, QString>> keyed;
    keyed.reserve(static_cast<std::size_t>(names.size()));
    for (QString& name : names)
        keyed.emplace_back(collator.Key(std::u16string_view(reinterpret_cast<const char16_t*>(name.utf16()),
                                                            static_cast<std::size_t>(name.size()))),
                           std::move(name));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[static_cast<std::size_t>(i)].second);
}

} // namespace

FolderListing ReadFolder(const QString& folder, const QString& mask) {
    FolderListing listing{folder, mask, {}, {}};
    if (folder.isEmpty())
        return listing;
    ReadHostEntries(listing, FileMask(mask));
    SortNames(listing.subfolders);
    SortNames(listing.files);
    return listing;
}

} // namespace runbolt
