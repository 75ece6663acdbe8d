// SPDX-License-Identifier: GPL-3.0-or-later
// One read of a folder: its subfolders for the folder list and its program files for the file list.
#pragma once

#include <QString>
#include <QStringList>

namespace runbolt {

struct FolderListing {
    QString folder;
    QString mask;           // the file mask the files were chosen by
    QStringList subfolders; // hidden ones and broken links left out
    QStringList files;      // the regular files the file list offers (ProgramFileRule), hidden ones left out
};

// Reads folder once; both lists sorted without regard to case, names that differ only in case in a fixed order.
// Mask: patterns separated by ";" matched without regard to case; an empty mask offers no files. A folder that
// cannot be read, or is gone, lists nothing.
FolderListing ReadFolder(const QString& folder, const QString& mask);

class FileMask;
// Adds folder's subfolders and the files mask offers to listing, unsorted, read as this system reads a folder
// fastest (FolderListing_win.cpp, FolderListing_posix.cpp).
void ReadHostEntries(FolderListing& listing, const FileMask& mask);

} // namespace runbolt
