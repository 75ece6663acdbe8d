// The activation rule shared by every window.
#include "ActivationTracker.h"

#include <QEvent>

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
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType())
        WindowActivated(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

} // namespace runbolt
