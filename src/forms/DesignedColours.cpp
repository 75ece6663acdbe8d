// The light colours the windows are designed in, kept by every control that sets a colour of its own and by paper.
#include "DesignedColours.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace runbolt {

namespace {

double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

constexpr QColor kButtonFace(0xef, 0xef, 0xef);

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DesignedPalette() {
    const QPalette standard = QApplication::style()->standardPalette();
    // A style whose own colours are dark is no light design to fall back on.
    if (standard.color(QPalette::Window).lightness() >= 128 && standard.color(QPalette::WindowText).lightness() < 128)
        return standard;
    return QPalette(kButtonFace);
}

QPalette PaperPalette() {
    QPalette paper = DesignedPalette();
    for (QPalette::ColorRole ground : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button})
        paper.setColor(ground, Qt::white);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole ink : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            paper.setColor(group, ink, Qt::black);
    }
    return paper;
}

void SetOwnColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = DesignedPalette();
    palette.setColor(role, colour);
    control->setPalette(palette);
    if (qobject_cast<QLabel*>(control))
        control->setAutoFillBackground(true);
}

} // namespace runbolt
