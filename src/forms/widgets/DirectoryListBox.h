// SPDX-License-Identifier: GPL-3.0-or-later
// The folder list: the chosen drive's path from its root down to the current folder, then that folder's subfolders.
#pragma once

#include "forms/widgets/FolderListing.h"

#include <QListWidget>
#include <QString>
#include <QStringList>

class QKeyEvent;

namespace runbolt {

class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 16;
    static constexpr int kIndent = 8;
    // The item data role holding the full path of a row's folder.
    static constexpr int kPathRole = Qt::UserRole;

    explicit DirectoryListBox(QWidget* parent = nullptr);

    // Makes root (a mount point or drive root) the drive and its root the current folder.
    void SetDrive(const QString& root);
    QString Drive() const { return drive_; }
    // Makes folder current, reading it once; a folder outside the drive brings its own drive along. Emits Changed.
    void SetDirectory(const QString& folder);
    QString Directory() const { return directory_; }
    // The files of the file list beside this one, so that each folder is read once for both lists.
    void SetFileMask(const QString& mask) { fileMask_ = mask; }
    // The last read of the current folder: its subfolders, listed here, and its files by the file mask.
    const FolderListing& Listing() const { return listing_; }
    // Makes the folder on row current, as a double-click or Enter on it does.
    void OpenRow(int row);

    // The folders from root down to folder, root first; just root when folder lies outside it.
    static QStringList PathFromRoot(const QString& root, const QString& folder);

signals:
    // The current folder changed (or was opened again).
    void Changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill();

    QString drive_;
    QString directory_;
    QString fileMask_;
    FolderListing listing_;
};

} // namespace runbolt
