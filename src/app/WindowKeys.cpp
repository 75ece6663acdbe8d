// SPDX-License-Identifier: GPL-3.0-or-later
// Window-wide keys: shortcuts of the window, so a key a focused control uses itself (an edit's Delete) stays its own.
#include "app/WindowKeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>

namespace runbolt {

void PressOnKey(QWidget& window, const QKeySequence& key, QAbstractButton& button) {
    QPointer<QAbstractButton> target(&button);
    RunOnKey(window, key, [target] {
        if (target && target->isEnabled() && target->isVisible())
            target->click();
    });
}

namespace {

// Sees the key presses that reach the window: those no control used on the way up from the focus.
class UnusedKey : public QObject {
public:
    UnusedKey(QWidget& window, Qt::Key key, QAbstractButton& button)
        : QObject(&window), window_(&window), key_(key), button_(&button) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() != key_ || (press->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (button_ && button_->isEnabled() && button_->isVisible())
            button_->click();
        return true;
    }

private:
    QWidget* window_;
    Qt::Key key_;
    QPointer<QAbstractButton> button_;
};

} // namespace

void PressOnUnusedKey(QWidget& window, Qt::Key key, QAbstractButton& button) {
    new UnusedKey(window, key, button);
}

void RunOnKey(QWidget& window, const QKeySequence& key, std::function<void()> action) {
    auto* shortcut = new QShortcut(key, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(action));
}

} // namespace runbolt
