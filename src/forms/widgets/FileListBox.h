// SPDX-License-Identifier: GPL-3.0-or-later
// The list of one folder's program files: those whose names match a mask such as "*.exe;*.com", and where
// programs carry no ending, those the user may execute (ProgramFileRule).
#pragma once

#include "forms/widgets/FolderListing.h"

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace runbolt {

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kItemHeight = 13;

    explicit FileListBox(QWidget* parent = nullptr);

    // Patterns separated by ";", matched without regard to case.
    void SetMask(const QString& mask);
    QString Mask() const { return mask_; }
    // Lists folder's program files, names sorted; a folder that cannot be read lists none.
    void SetDirectory(const QString& folder);
    // Lists the files of a folder read already; one read for another mask is read again.
    void ShowListing(const FolderListing& listing);
    QString Directory() const { return directory_; }
    // The selected file's name, empty when none is selected.
    QString FileName() const;

    // The program files folder holds by mask, sorted without regard to case: the list's content.
    static QStringList MatchingFiles(const QString& folder, const QString& mask);

private:
    // Whether the list shows names, in that order.
    bool Holds(const QStringList& names) const;

    QString mask_;
    QString directory_;
};

} // namespace runbolt
