// SPDX-License-Identifier: GPL-3.0-or-later
// The drives on POSIX systems: the mounted file systems a person would browse, shown by their mount points.
#include "forms/widgets/DriveComboBox.h"

#include "forms/widgets/FolderPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace runbolt {

QList<Volume> DriveComboBox::Mounted() {
    QList<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        const QString root = CleanFolder(storage.rootPath());
        if (!storage.isValid() || !QFileInfo(root).isDir()) // single files bound into place are no drives
            continue;
        volumes << Volume{root, storage.fileSystemType(), storage.device(), storage.name()};
    }
    return volumes;
}

QList<Volume> DriveComboBox::Offered(const QString& folder) {
    return Browsable(Mounted(), QDir::homePath(), folder);
}

QString DriveComboBox::RootCaption(const QString& root) {
    return QDir::toNativeSeparators(root);
}

} // namespace runbolt
