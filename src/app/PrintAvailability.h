// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a print dialog can lead anywhere: Windows' own dialog with no printer installed returns at once, as if
// cancelled, where Qt's dialog elsewhere always offers printing to a file.
#pragma once

#include <QString>

namespace runbolt {

// Why printing cannot start here, or an empty text when it can.
QString WhyPrintingCannotStart();

} // namespace runbolt
