// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every window wholly within its screen's available area, whatever the scale its layout was made at.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace runbolt {

// Where a window's outer rectangle frame goes to lie within available, moved no further than needed. One larger
// than the area keeps its top-left corner there, so that the title bar and the first controls can be reached.
QPoint PositionOnScreen(const QRect& frame, const QRect& available);

// From now on window is moved onto its screen's available area each time it is shown, and when it is resized while
// shown: at a large scale the designed places would put buttons off the screen. Where the user moves it afterwards
// is left alone.
void KeepOnScreen(QWidget& window);

} // namespace runbolt
