// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the fonts beside the program into its own font list.
#include "app/BundledFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace runbolt {

// Locates the fonts folder beside the executable and registers its .ttf files with Qt, which needs
// the application object to exist first.
QString BundledFontFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fonts"));
}

QStringList LoadBundledFonts(const QString& folder) {
    QStringList families;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(name));
        if (id < 0)
            continue;
        // Regular and bold files of one family both report its name, so contains keeps the second
        // from being listed again.
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(family))
                families.append(family);
    }
    return families;
}

} // namespace runbolt
