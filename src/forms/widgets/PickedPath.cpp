// SPDX-License-Identifier: GPL-3.0-or-later
// The full path stored for a picked program file.
#include "forms/widgets/PickedPath.h"

#include "forms/widgets/LocaleLowerCase.h"

namespace runbolt {

// Works on a copy of folder and turns its "/" into "\" before testing the end, so one test covers
// both separators. With Insensitive, "C:/Apps" and "Run.EXE" become "c:\apps\run.exe"; with
// Sensitive, "/opt" and "Run" become "/opt/Run".
QString PickedPath(const QString& folder, const QString& fileName, PathCase pathCase, const QLocale& locale) {
    if (pathCase == PathCase::Insensitive) {
        QString path = folder;
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));
        if (!path.endsWith(QLatin1Char('\\')))
            path += QLatin1Char('\\');
        return LowerCaseByLocale(path + fileName, locale);
    }
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + fileName;
}

} // namespace runbolt
