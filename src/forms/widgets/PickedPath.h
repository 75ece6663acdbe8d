// SPDX-License-Identifier: GPL-3.0-or-later
// The full path stored for a program file picked from the file list or dropped onto the group's list.
#pragma once

#include <QLocale>
#include <QString>

namespace runbolt {

// Whether the file system tells file names apart by case.
enum class PathCase { Insensitive, Sensitive };

// The rule of the system the program runs on: Windows ignores case, the rest of the supported systems do not
// (PickedPath_win.cpp, PickedPath_posix.cpp).
PathCase HostPathCase();

// Where names ignore case: folder and name joined by "\" and lower-cased by locale's rules, the form of a stored
// group's paths on Windows. Where case matters, lower-casing or a "\" would name a file that does not exist, so the
// path is joined with "/" and keeps its case. A folder that already ends in a separator (a drive root) gains none.
QString PickedPath(const QString& folder, const QString& fileName, PathCase pathCase = HostPathCase(),
                   const QLocale& locale = QLocale::system());

} // namespace runbolt
