// SPDX-License-Identifier: GPL-3.0-or-later
// The font of the program's windows, in place of "MS Sans Serif", which Linux does not have.
#pragma once

#include <QFont>

namespace runbolt {

// Liberation Sans is the nearest scalable look; fully hinted at 11 pixels its advances round down far enough for
// the captions to fit the controls as they are laid out, for the 8-point "MS Sans Serif" bitmap look. Pixels, not
// points, because the layout is in pixels too.
inline QFont FormFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace runbolt
