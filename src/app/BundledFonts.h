// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts Runbolt carries in a folder beside itself, for systems that lack the one its windows are laid out in.
#pragma once

#include <QString>
#include <QStringList>

namespace runbolt {

// "fonts" beside the running program: where the Windows zip and installer put Liberation Sans.
QString BundledFontFolder();

// Adds every TrueType file in folder to the program's own fonts, for this run only, and returns the families they
// bring, each once. A folder that is not there brings none (a Linux install uses the system's fonts); a file that is
// not a font is passed over.
QStringList LoadBundledFonts(const QString& folder);

} // namespace runbolt
