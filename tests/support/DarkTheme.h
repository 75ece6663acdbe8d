// SPDX-License-Identifier: GPL-3.0-or-later
// A dark desktop theme for the length of a test: light text on dark grounds, as dark themes hand to Qt.
#pragma once

#include "app/CaptionOnFrameStyle.h"
#include "forms/DesignedColours.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QProxyStyle>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

namespace runbolt::test {

// Dark palettes as desktops hand them to Qt.
enum class DarkPalette {
    Grey,   // light grey text on mid-dark grey, fields darker than the window
    Darker, // qt6ct's "darker" scheme: white on near-black, fields and buttons lighter than the window
};

// windowsvista draws its controls as Windows' theme does, light whatever the palette says, and Qt 6.4 gives it no
// dark mode: a dark palette on Windows comes with Fusion, so a dark theme is measured there. Made before windows that
// are to follow a dark theme later; elsewhere the style stays as it is.
class StyleForDarkPalettes {
public:
    StyleForDarkPalettes() {
        const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
        const QStyle* base = proxy && proxy->baseStyle() ? proxy->baseStyle() : QApplication::style();
        if (base->name().compare(QStringLiteral("windowsvista"), Qt::CaseInsensitive) != 0)
            return;
        previous_ = base->name();
        QApplication::setStyle(new CaptionOnFrameStyle(QStringLiteral("Fusion")));
    }
    ~StyleForDarkPalettes() {
        if (previous_)
            QApplication::setStyle(new CaptionOnFrameStyle(*previous_));
    }
    StyleForDarkPalettes(const StyleForDarkPalettes&) = delete;
    StyleForDarkPalettes& operator=(const StyleForDarkPalettes&) = delete;

private:
    std::optional<QString> previous_;
};

class DarkTheme {
public:
    explicit DarkTheme(DarkPalette kind = DarkPalette::Grey) : previous_(QApplication::palette()) {
        Apply(kind == DarkPalette::Grey ? Grey() : Darker());
    }
    ~DarkTheme() { Apply(previous_); }
    DarkTheme(const DarkTheme&) = delete;
    DarkTheme& operator=(const DarkTheme&) = delete;

    static const char* Name(DarkPalette kind) { return kind == DarkPalette::Grey ? "grey" : "qt6ct darker"; }

private:
    // Qt hands a new palette to the windows already made through posted events: delivered here, the theme is in
    // force everywhere as soon as it is set, as it is once a desktop has switched.
    static void Apply(const QPalette& palette) {
        QApplication::setPalette(palette);
        QCoreApplication::sendPostedEvents();
    }

    static QPalette Grey() {
        QPalette dark;
        const QColor ground(0x35, 0x35, 0x35), field(0x23, 0x23, 0x23), ink(0xe6, 0xe6, 0xe6);
        dark.setColor(QPalette::Window, ground);
        dark.setColor(QPalette::Button, ground);
        dark.setColor(QPalette::Base, field);
        dark.setColor(QPalette::AlternateBase, ground);
        for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(text, ink);
        dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
        dark.setColor(QPalette::Midlight, QColor(0x46, 0x46, 0x46));
        dark.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
        dark.setColor(QPalette::Dark, QColor(0x19, 0x19, 0x19));
        dark.setColor(QPalette::Shadow, Qt::black);
        return dark;
    }
    // /usr/share/qt6ct/colors/darker.conf, active and inactive colours; disabled text is grey.
    static QPalette Darker() {
        QPalette dark;
        const std::pair<QPalette::ColorRole, QRgb> colours[] = {
            {QPalette::WindowText, 0xffffff},    {QPalette::Button, 0x424245},
            {QPalette::Light, 0x979797},         {QPalette::Midlight, 0x5e5c5b},
            {QPalette::Dark, 0x302f2e},          {QPalette::Mid, 0x4a4947},
            {QPalette::Text, 0xffffff},          {QPalette::BrightText, 0xffffff},
            {QPalette::ButtonText, 0xffffff},    {QPalette::Base, 0x3d3d3d},
            {QPalette::Window, 0x222020},        {QPalette::Shadow, 0xe7e4e0},
            {QPalette::Highlight, 0x12608a},     {QPalette::HighlightedText, 0xf9f9f9},
            {QPalette::Link, 0x0986d3},          {QPalette::LinkVisited, 0xa70b06},
            {QPalette::AlternateBase, 0x5c5b5a}, {QPalette::ToolTipBase, 0x3f3f36},
            {QPalette::ToolTipText, 0xffffff},
        };
        for (const auto& [role, rgb] : colours)
            dark.setColor(role, QColor(rgb));
        for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(QPalette::Disabled, text, QColor(0x80, 0x80, 0x80));
        return dark;
    }

private:
    StyleForDarkPalettes style_; // made before the palette is set, and put back after it
    QPalette previous_;
};

// The ground control is drawn on, as the style draws it: the colour most of its pixels have inside its frame, the
// text's own (ink, and what is near it) left out, which may be the commonest where glyphs are drawn without
// smoothing and the face is a gradient. A style may paint a face lighter than the palette's colour for it (Fusion's
// buttons), or show its parent through.
inline QColor DrawnGround(const QWidget& control, const QColor& ink) {
    const QImage drawn = const_cast<QWidget&>(control).grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int inset = std::min({3, drawn.width() / 4, drawn.height() / 4});
    QHash<QRgb, int> counts;
    for (int y = inset; y < drawn.height() - inset; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = inset; x < drawn.width() - inset; ++x) {
            const QColor pixel(line[x]);
            const int fromInk = std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                                std::abs(pixel.blue() - ink.blue());
            if (fromInk > 48)
                ++counts[line[x]];
        }
    }
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount)
            std::tie(most, mostCount) = std::pair(it.key(), it.value());
    return QColor(most);
}

// How well control's text in role stands out from the ground it is drawn on, as a contrast ratio.
inline double TextContrast(const QWidget& control, QPalette::ColorRole text) {
    const QColor ink = control.palette().color(text);
    return ContrastRatio(ink, DrawnGround(control, ink));
}

} // namespace runbolt::test
