// SPDX-License-Identifier: GPL-3.0-or-later
// The drive selector: drive letters on Windows, elsewhere the mounted file systems a person would browse.
#pragma once

#include <QByteArray>
#include <QComboBox>
#include <QList>
#include <QString>

namespace runbolt {

// One mounted file system as the selector judges it.
struct Volume {
    QString root;      // mount point or drive root, "/" separated
    QByteArray type;   // file system type, e.g. "ext4", "vfat", "proc"
    QByteArray device; // e.g. "/dev/sda1", "proc", "//server/share"
    QString label;     // the file system's label, may be empty

    bool operator==(const Volume& other) const {
        return root == other.root && type == other.type && device == other.device && label == other.label;
    }
};

class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    // Lists the drives again and chooses the one holding folder.
    void Refresh(const QString& folder);
    // Lists volumes as the drives and chooses the one holding folder.
    void List(const QList<Volume>& volumes, const QString& folder);
    // Chooses the drive holding folder, without emitting Changed.
    void SetDrive(const QString& folder);
    // The chosen drive's root.
    QString Drive() const;

    // Of mounts, those worth browsing: the root, folders under /media, /run/media and /mnt, other disk or network
    // file systems outside the system's own folders, and always the ones holding home and current. Pseudo file
    // systems (proc, sysfs, tmpfs, cgroup, …) are left out. Sorted by root, "/" first; each root once.
    static QList<Volume> Browsable(const QList<Volume>& mounts, const QString& home, const QString& current);
    // The text a drive is shown by: its root, then its label in brackets when it has one.
    static QString Caption(const Volume& volume);
    // What the system has mounted now: every drive letter on Windows, elsewhere every mounted file system
    // (DriveComboBox_win.cpp, DriveComboBox_posix.cpp).
    static QList<Volume> Mounted();

    // Lists the drives again before opening, so media plugged in since show up.
    void showPopup() override;

signals:
    // The user chose another drive than the one chosen before.
    void Changed();

private:
    // The drives offered while folder is open: on Windows every drive letter, elsewhere the Browsable() mounts.
    static QList<Volume> Offered(const QString& folder);
    // A drive's root as its caption shows it: "c:" on Windows, the mount point elsewhere.
    static QString RootCaption(const QString& root);

    QList<Volume> volumes_;
    QString chosen_; // the root chosen last, by the program or the user
};

} // namespace runbolt
