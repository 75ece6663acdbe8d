// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the windows are designed in: kept exactly under a light theme and on paper, fitted to a dark theme.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace runbolt {

// Light colours whatever the desktop's theme: the desktop's own where they are light.
QPalette DesignedPalette();
// White paper, black ink: what a printed window is drawn in.
QPalette PaperPalette();

// The contrast a text needs against its ground to be read easily (WCAG's AA level for normal text).
inline constexpr double kReadableContrast = 4.5;

// control shows colour in role, fitted to the colours around it, and again whenever they change: under a light
// theme, which the windows are designed in, exactly colour; under a dark one a text colour takes the same hue made
// light enough to read on the theme's ground (black is the theme's own text colour), and a ground colour becomes the
// theme's field colour, so that the control sits in its window as the theme's own controls do. A label fills its
// background with a ground colour.
void SetOwnColour(QWidget* control, QPalette::ColorRole role, const QColor& colour);

// colour, or the nearest colour of the same hue, lighter on a dark ground and darker on a light one, that reads
// on ground at kReadableContrast.
QColor Readable(const QColor& colour, const QColor& ground);

// The contrast ratio of two colours, 1 (none) to 21 (black on white), by relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);

} // namespace runbolt
