// SPDX-License-Identifier: GPL-3.0-or-later
// Folder paths as the file-system controls compare them: "/" separated, cleaned, case as the system sees it.
#pragma once

#include "forms/widgets/PickedPath.h"

#include <QDir>
#include <QString>

namespace runbolt {

inline QString CleanFolder(const QString& path) {
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

// Whether folder is root or lies beneath it; both cleaned.
inline bool IsUnder(const QString& root, const QString& folder) {
    const Qt::CaseSensitivity cs = HostPathCase() == PathCase::Insensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (folder.compare(root, cs) == 0)
        return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return folder.startsWith(prefix, cs);
}

} // namespace runbolt
