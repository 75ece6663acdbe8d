// The list of one folder's files that match a mask.
#include "FileListBox.h"

#include "ListItemDelegate.h"

#include <QDir>

namespace runbolt {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), mask_(QStringLiteral("*.exe;*.com")) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setSortingEnabled(false); // the names arrive sorted; the list's own sort is slow and case-sensitive
    setItemDelegate(new ListItemDelegate(kItemHeight, 0, this));
}

void FileListBox::SetMask(const QString& mask) {
    mask_ = mask;
    Fill();
}

void FileListBox::SetDirectory(const QString& folder) {
    directory_ = folder;
    Fill();
}

QString FileListBox::FileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

QStringList FileListBox::MatchingFiles(const QString& folder, const QString& mask) {
    if (folder.isEmpty())
        return {};
    QStringList patterns;
    for (const QString& pattern : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        if (!trimmed.isEmpty())
            patterns << trimmed;
    }
    if (patterns.isEmpty())
        return {};
    // Without QDir::System a broken link is left out; without QDir::Hidden so are hidden files.
    // QDir answers an unreadable or vanished folder with an empty list.
    return QDir(folder).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

void FileListBox::Fill() {
    const QStringList names = MatchingFiles(directory_, mask_);
    clear();
    addItems(names);
}

} // namespace runbolt
