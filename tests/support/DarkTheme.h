// A dark desktop theme for the length of a test: light text on dark grounds, as dark themes hand to Qt.
#pragma once

#include "DesignedColours.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>

namespace runbolt::test {

class DarkTheme {
public:
    DarkTheme() : previous_(QApplication::palette()) {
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
        QApplication::setPalette(dark);
    }
    ~DarkTheme() { QApplication::setPalette(previous_); }
    DarkTheme(const DarkTheme&) = delete;
    DarkTheme& operator=(const DarkTheme&) = delete;

private:
    QPalette previous_;
};

// How well control's text in role stands out from the ground it is drawn on, as a contrast ratio: a label that
// does not fill its background stands on its parent's.
inline double TextContrast(const QWidget& control, QPalette::ColorRole text) {
    const bool onParent =
        qobject_cast<const QLabel*>(&control) && !control.autoFillBackground() && control.parentWidget();
    const QColor ground = onParent ? control.parentWidget()->palette().color(QPalette::Window)
                                   : control.palette().color(control.backgroundRole());
    return ContrastRatio(control.palette().color(text), ground);
}

} // namespace runbolt::test
