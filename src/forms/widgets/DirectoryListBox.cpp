// SPDX-License-Identifier: GPL-3.0-or-later
// The folder list of the Create Group window.
#include "forms/widgets/DirectoryListBox.h"

#include "forms/ListItemDelegate.h"
#include "forms/widgets/FolderPath.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>

namespace runbolt {

namespace {

// The mount point (or drive root) holding folder, or the top of the tree when it cannot be told.
QString RootOf(const QString& folder) {
    const QStorageInfo storage(folder);
    if (storage.isValid()) {
        const QString root = CleanFolder(storage.rootPath());
        if (IsUnder(root, folder))
            return root;
    }
    // A link may lead onto another file system; the path as written still starts at the top.
    const QString top = QDir(folder).isRoot() ? folder : folder.left(folder.indexOf(QLatin1Char('/')) + 1);
    // With no slash in folder, indexOf gives -1, so left(0) is empty and the system root stands
    // in. Otherwise "/home/ann" yields "/" and "C:/Users" yields "C:/".
    return top.isEmpty() ? QDir::rootPath() : top;
}

} // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // Row order carries the tree: the path from the root first, then the subfolders. Sorting by
    // text would mix the two.
    setSortingEnabled(false);
    setIconSize(QSize(kItemHeight - 2, kItemHeight - 2));
    setItemDelegate(new ListItemDelegate(kItemHeight, kIndent, this));
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { OpenRow(row(item)); });
}

// The drive is set before the folder, so SetDirectory finds the folder under it and keeps this
// root instead of asking RootOf.
void DirectoryListBox::SetDrive(const QString& root) {
    drive_ = CleanFolder(root);
    SetDirectory(drive_);
}

void DirectoryListBox::SetDirectory(const QString& folder) {
    directory_ = CleanFolder(QDir(folder).absolutePath());
    if (drive_.isEmpty() || !IsUnder(drive_, directory_))
        drive_ = RootOf(directory_);
    // The rows and listing_ are renewed before Changed goes out, so a slot that calls Listing() or
    // Directory() gets the new folder.
    Fill();
    emit Changed();
}

void DirectoryListBox::OpenRow(int row) {
    const QListWidgetItem* line = item(row);
    // A row out of range gives a null item and is ignored. The path is copied out of the item
    // first, because Fill deletes every item on the way.
    if (line)
        SetDirectory(line->data(kPathRole).toString());
}

QStringList DirectoryListBox::PathFromRoot(const QString& root, const QString& folder) {
    QStringList path{root};
    if (!IsUnder(root, folder) || folder.length() <= root.length())
        return path;
    QString below = folder.mid(root.length());
    const QStringList names = below.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = root;
    for (const QString& name : names) {
        // Only a root such as "/" ends in a slash already: from it, "home" and "ann" give "/home",
        // then "/home/ann", with no doubled slash.
        current = current.endsWith(QLatin1Char('/')) ? current + name : current + QLatin1Char('/') + name;
        path << current;
    }
    return path;
}

void DirectoryListBox::Fill() {
    listing_ = ReadFolder(directory_, fileMask_);
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QStringList path = PathFromRoot(drive_, directory_);
    int level = 0;
    QListWidgetItem* current = nullptr;
    for (const QString& folder : path) {
        // The root is shown whole, since the part after the last slash of "/" would be empty.
        const QString text = level == 0 ? QDir::toNativeSeparators(folder) : folder.section(QLatin1Char('/'), -1);
        current = new QListWidgetItem(open, text, this);
        current->setData(kPathRole, folder);
        current->setData(ListItemDelegate::kLevelRole, level++);
    }
    // After the loop level equals the number of path rows, so subfolders sit one step below the
    // current folder: for "/home/ann" on drive "/", the path takes levels 0 to 2 and the
    // subfolders level 3.
    const QString parent = directory_.endsWith(QLatin1Char('/')) ? directory_ : directory_ + QLatin1Char('/');
    for (const QString& name : listing_.subfolders) {
        auto* line = new QListWidgetItem(closed, name, this);
        line->setData(kPathRole, parent + name);
        line->setData(ListItemDelegate::kLevelRole, level);
    }
    // PathFromRoot returns at least the root, so current is set here, to the last path row.
    setCurrentItem(current);
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event) {
    // Without a current row, Enter goes on to the base class like any other key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        OpenRow(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace runbolt
