// The list of those files in one folder whose names match a mask such as "*.exe;*.com".
#pragma once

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
    // Lists folder's matching files, names sorted; a folder that cannot be read lists none.
    void SetDirectory(const QString& folder);
    QString Directory() const { return directory_; }
    // The selected file's name, empty when none is selected.
    QString FileName() const;

    // The names that folder holds matching mask, sorted without regard to case: the list's content.
    static QStringList MatchingFiles(const QString& folder, const QString& mask);

private:
    void Fill();

    QString mask_;
    QString directory_;
};

} // namespace runbolt
