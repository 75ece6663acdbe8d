// SPDX-License-Identifier: GPL-3.0-or-later
// The colours the windows are designed in: kept exactly under a light theme and on paper, fitted to a dark theme.
#include "forms/DesignedColours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <vector>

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

QColor Readable(const QColor& colour, const QColor& ground) {
    if (ContrastRatio(colour, ground) >= kReadableContrast)
        return colour;
    const bool lighter = Luminance(ground) < 0.18; // below mid grey, where white reads better than black
    float hue = 0, saturation = 0, lightness = 0, alpha = 1;
    colour.getHslF(&hue, &saturation, &lightness, &alpha);
    if (hue < 0) // no hue: a grey
        hue = saturation = 0;
    for (int step = 1; step <= 100; ++step) {
        const float shifted = std::clamp(lightness + (lighter ? 0.01f : -0.01f) * step, 0.0f, 1.0f);
        const QColor candidate = QColor::fromHslF(hue, saturation, shifted, alpha);
        if (ContrastRatio(candidate, ground) >= kReadableContrast)
            return candidate;
    }
    return lighter ? QColor(Qt::white) : QColor(Qt::black);
}

namespace {

bool IsGround(QPalette::ColorRole role) {
    return role == QPalette::Window || role == QPalette::Base || role == QPalette::Button ||
           role == QPalette::AlternateBase;
}

// The ground a text role is drawn on.
QPalette::ColorRole GroundOf(QPalette::ColorRole text) {
    switch (text) {
    case QPalette::ButtonText:
        return QPalette::Button;
    case QPalette::Text:
        return QPalette::Base;
    default:
        return QPalette::Window;
    }
}

// The face the style paints behind button's caption in palette, as drawn: a style may paint it lighter than the
// palette's Button colour (Fusion's gradient), and lighter again under the pointer or on the default button. The
// lightest of those states, taken near the light end of each face's pixels, is where the caption must still read.
QColor DrawnButtonFace(QWidget& button, const QPalette& palette) {
    const QSize size = button.size().expandedTo(QSize(16, 16));
    QStyleOptionButton option;
    option.initFrom(&button);
    option.palette = palette;
    option.rect = QRect(QPoint(), size);
    const QStyle::State rest = (option.state & ~QStyle::State_MouseOver) | QStyle::State_Enabled | QStyle::State_Raised;
    const struct {
        QStyle::State state;
        QStyleOptionButton::ButtonFeatures features;
    } states[] = {{rest, QStyleOptionButton::None},
                  {rest | QStyle::State_MouseOver, QStyleOptionButton::None},
                  {rest | QStyle::State_HasFocus, QStyleOptionButton::DefaultButton}};
    QColor lightest = palette.color(QPalette::Button);
    for (const auto& [state, features] : states) {
        option.state = state;
        option.features = features;
        QImage face(size, QImage::Format_RGB32);
        face.fill(palette.color(QPalette::Window));
        {
            QPainter painter(&face);
            button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &button);
        }
        // Inside the frame, where the caption is drawn; one pixel in ten may be lighter (a highlight line).
        std::vector<double> luminances;
        std::vector<QRgb> pixels;
        const int inset = std::min({3, size.width() / 4, size.height() / 4});
        for (int y = inset; y < size.height() - inset; ++y)
            for (int x = inset; x < size.width() - inset; ++x)
                pixels.push_back(face.pixel(x, y));
        if (pixels.empty())
            continue;
        std::sort(pixels.begin(), pixels.end(),
                  [](QRgb a, QRgb b) { return Luminance(QColor(a)) < Luminance(QColor(b)); });
        const QColor light(pixels[pixels.size() * 9 / 10]);
        if (Luminance(light) > Luminance(lightest))
            lightest = light;
    }
    return lightest;
}

// Keeps one colour of a control fitted to the colours around it: its parent's, or the application's for a window.
class OwnColour : public QObject {
public:
    OwnColour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
        : QObject(control), control_(control), role_(role), colour_(colour) {
        control->installEventFilter(this);
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && !fitting_ &&
            (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange ||
             event->type() == QEvent::ParentChange))
            Fit();
        return false;
    }

private:
    // The ground the text is drawn on: a button's face as its style paints it, else the palette's ground.
    QColor GroundAsDrawn(const QPalette& around, QPalette::ColorGroup group) const {
        QPalette drawn = around;
        drawn.setCurrentColorGroup(group);
        if (role_ == QPalette::ButtonText && qobject_cast<QAbstractButton*>(control_))
            return DrawnButtonFace(*control_, drawn);
        return around.color(group, GroundOf(role_));
    }

    void Fit() {
        fitting_ = true;
        const QPalette around = control_->parentWidget() && !control_->isWindow() ? control_->parentWidget()->palette()
                                                                                  : QApplication::palette(control_);
        QPalette own = control_->palette();
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            QColor fitted = colour_;
            // A black or grey text is plain text: the theme's own ink, which a grey made readable would look
            // faint beside.
            if (!IsLight(around))
                fitted = IsGround(role_)                ? around.color(g, QPalette::Base)
                         : colour_.hslSaturation() == 0 ? around.color(g, role_)
                                                        : Readable(colour_, GroundAsDrawn(around, g));
            own.setColor(g, role_, fitted);
        }
        control_->setPalette(own);
        fitting_ = false;
    }

    QWidget* control_;
    QPalette::ColorRole role_;
    QColor colour_;
    bool fitting_ = false;
};

} // namespace

void SetOwnColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    new OwnColour(control, role, colour);
    if (IsGround(role) && qobject_cast<QLabel*>(control))
        control->setAutoFillBackground(true);
}

} // namespace runbolt
