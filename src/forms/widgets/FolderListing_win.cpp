// SPDX-License-Identifier: GPL-3.0-or-later
// A folder's entries on Windows, read through QDir.
#include "forms/widgets/FileMask.h"
#include "forms/widgets/FolderListing.h"
#include "forms/widgets/ProgramFileRule.h"

#include <QDir>
#include <QFileInfo>

namespace runbolt {

void ReadHostEntries(FolderListing& listing, const FileMask& mask) {
    // QDir::Dirs leaves out broken links; hidden entries are left out unless asked for.
    const QFileInfoList entries =
        QDir(listing.folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            listing.subfolders << entry.fileName();
        else if (mask.OffersFiles() &&
                 IsListedFile(mask.Matches(entry.fileName()), [&] { return entry.isExecutable(); }))
            listing.files << entry.fileName();
    }
}

} // namespace runbolt
