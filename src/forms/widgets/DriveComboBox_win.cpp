// SPDX-License-Identifier: GPL-3.0-or-later
// The drives on Windows: every drive letter, shown as "c:".
#include "forms/widgets/DriveComboBox.h"

#include "forms/widgets/FolderPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace runbolt {

QList<Volume> DriveComboBox::Mounted() {
    QList<Volume> volumes;
    // Every drive letter, also those without a disc in them; only a ready drive can say its label.
    for (const QFileInfo& drive : QDir::drives()) {
        const QStorageInfo storage(drive.absoluteFilePath());
        volumes << Volume{CleanFolder(drive.absoluteFilePath()), storage.fileSystemType(), storage.device(),
                          storage.isReady() ? storage.name() : QString()};
    }
    return volumes;
}

QList<Volume> DriveComboBox::Offered(const QString&) {
    return Mounted();
}

QString DriveComboBox::RootCaption(const QString& root) {
    return QDir::toNativeSeparators(root).left(2).toLower(); // "c:", as drive letters are shown
}

} // namespace runbolt
