// SPDX-License-Identifier: GPL-3.0-or-later
// The list of one folder's program files.
#include "forms/widgets/FileListBox.h"

#include "forms/ListItemDelegate.h"

namespace runbolt {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), mask_(QStringLiteral("*.exe;*.com")) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setSortingEnabled(false); // the names arrive sorted; the list's own sort is slow and case-sensitive
    setItemDelegate(new ListItemDelegate(kItemHeight, 0, this));
}

void FileListBox::SetMask(const QString& mask) {
    mask_ = mask;
    ShowListing(ReadFolder(directory_, mask_));
}

void FileListBox::SetDirectory(const QString& folder) {
    ShowListing(ReadFolder(folder, mask_));
}

void FileListBox::ShowListing(const FolderListing& listing) {
    if (listing.mask != mask_) { // read for another mask: these are not the files to show
        SetDirectory(listing.folder);
        return;
    }
    const bool same = listing.folder == directory_ && Holds(listing.files);
    directory_ = listing.folder;
    if (same) {
        // Nothing changed since the list was filled: rebuilding it would only cost time. A file picked before can
        // be picked again, as after a refill.
        clearSelection();
        return;
    }
    clear();
    addItems(listing.files);
}

bool FileListBox::Holds(const QStringList& names) const {
    if (names.size() != count())
        return false;
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text() != names[i])
            return false;
    }
    return true;
}

QString FileListBox::FileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QStringList FileListBox::MatchingFiles(const QString& folder, const QString& mask) {
    return ReadFolder(folder, mask).files;
}

} // namespace runbolt
