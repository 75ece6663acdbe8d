// SPDX-License-Identifier: GPL-3.0-or-later
// The activation rule shared by every window.
#include "app/ActivationTracker.h"

#include <QEvent>
#include <QTimer>

namespace runbolt {

void ActivationTracker::Track(QWidget* window, std::function<void()> onActivate) {
    handlers_[window] = std::move(onActivate);
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this, window] {
        handlers_.erase(window);
        activatedOnce_.remove(window);
    });
}

void ActivationTracker::WindowActivated(QWidget* window) {
    auto handler = handlers_.find(window);
    if (handler == handlers_.end())
        return;
    // Modal dialogs and other programs are not tracked, so coming back from them leaves last_ unchanged.
    const bool firstTime = !activatedOnce_.contains(window);
    const bool fromAnother = last_ != window;
    activatedOnce_.insert(window);
    last_ = window;
    if (firstTime || fromAnother)
        handler->second();
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::WindowActivate) {
        WindowActivated(window);
    } else if (event->type() == QEvent::Show && !activatedOnce_.contains(window)) {
        // A first showing counts even where nothing makes the window active (no window manager, or one that keeps
        // the focus where it was), so the window never sits there unfilled. Queued, so a message the handler shows
        // waits for the window itself; an activation that comes first runs the handler and this does nothing.
        QPointer<QWidget> shown(window);
        QTimer::singleShot(0, this, [this, shown] {
            if (shown && shown->isVisible() && !activatedOnce_.contains(shown.data()))
                WindowActivated(shown.data());
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace runbolt
