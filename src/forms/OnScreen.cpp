// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every window wholly within its screen's available area, whatever the scale its layout was made at.
#include "forms/OnScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace runbolt {

QPoint PositionOnScreen(const QRect& frame, const QRect& available) {
    const auto place = [](int start, int length, int areaStart, int areaLength) {
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {place(frame.x(), frame.width(), available.x(), available.width()),
            place(frame.y(), frame.height(), available.y(), available.height())};
}

namespace {

// The window's outer rectangle. Until the window manager has framed it, the frame of another of the program's
// windows tells how much the frame adds.
QRect OuterRect(const QWidget& window) {
    if (window.frameGeometry() != window.geometry())
        return window.frameGeometry();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && other->frameGeometry() != other->geometry()) {
            const QRect outer = other->frameGeometry(), inner = other->geometry();
            return window.geometry().adjusted(outer.left() - inner.left(), outer.top() - inner.top(),
                                              outer.right() - inner.right(), outer.bottom() - inner.bottom());
        }
    }
    return window.geometry();
}

class OnScreenKeeper : public QObject {
public:
    explicit OnScreenKeeper(QWidget& window) : QObject(&window), window_(window) {
        settled_.setSingleShot(true);
        settled_.setInterval(kSettleMs);
        connect(&settled_, &QTimer::timeout, this, [this] { MoveOnScreen(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::Show:
            // The window manager frames a window after it is shown, and the frame may take it over the edge: the
            // place is checked again once the frame has come, in the moments after showing.
            shown_.start();
            MoveOnScreen();
            QTimer::singleShot(0, this, [this] { MoveOnScreen(); });
            break;
        case QEvent::Move:
            // Framing, the window manager reports passing places, such as the frame at the screen's corner as it
            // reparents the window: the place is checked once the reports have stopped.
            if (shown_.isValid() && shown_.elapsed() < kFramingMs)
                settled_.start();
            break;
        case QEvent::Resize:
            if (window_.isVisible())
                MoveOnScreen();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void MoveOnScreen() {
        const QRect outer = OuterRect(window_);
        QScreen* screen = QGuiApplication::screenAt(outer.center());
        if (!screen)
            screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QPoint placed = PositionOnScreen(outer, screen->availableGeometry());
        if (placed != outer.topLeft())
            window_.move(window_.pos() + (placed - outer.topLeft()));
    }

    static constexpr qint64 kFramingMs = 1000;
    static constexpr int kSettleMs = 100;
    QWidget& window_;
    QElapsedTimer shown_;
    QTimer settled_;
};

} // namespace

void KeepOnScreen(QWidget& window) {
    window.installEventFilter(new OnScreenKeeper(window));
}

} // namespace runbolt
