// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style: the desktop's (or -style's) own, with every group box's caption drawn on its frame line.
#pragma once

#include <QProxyStyle>

namespace runbolt {

// Fusion draws a group box's caption above its frame, so the frame starts a whole caption height down: the lists
// laid out inside a box then sit over its frame line and neighbouring boxes overlap. Here the frame starts at the
// caption's middle, gapped where the caption stands, as the windows were laid out for; the rest is the base style's.
class CaptionOnFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    // key: the base style's name, as QStyleFactory knows it (the application's style()->name()).
    explicit CaptionOnFrameStyle(const QString& key);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace runbolt
