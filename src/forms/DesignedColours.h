// The light colours the windows are designed in, kept by every control that sets a colour of its own and by paper.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace runbolt {

// Light colours whatever the desktop's theme: the desktop's own where they are light.
QPalette DesignedPalette();
// White paper, black ink: what a printed window is drawn in.
QPalette PaperPalette();

// control shows colour in role, drawn against the designed light colours: a navy or black caption stays readable
// under a dark theme, where it would otherwise stand on a dark background. A label fills its background for that.
void SetOwnColour(QWidget* control, QPalette::ColorRole role, const QColor& colour);

// The contrast ratio of two colours, 1 (none) to 21 (black on white), by relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);

} // namespace runbolt
