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

// Every colour of palette set, so that a control given it keeps it when the desktop's theme changes later.
QPalette Fixed(const QPalette& palette) {
    QPalette fixed;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r != QPalette::NoRole)
                fixed.setColor(g, r, palette.color(g, r));
        }
    }
    return fixed;
}

bool IsLight(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() >= 128 && palette.color(QPalette::WindowText).lightness() < 128;
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DesignedPalette() {
    // The desktop's colours where they are light, so that nothing changes there; else the style's own, where those
    // are light; else plain light grey.
    for (const QPalette& palette : {QApplication::palette(), QApplication::style()->standardPalette()}) {
        if (IsLight(palette))
            return Fixed(palette);
    }
    return Fixed(QPalette(kButtonFace));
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
