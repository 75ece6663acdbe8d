// Window-wide keys: shortcuts of the window, so a key a focused control uses itself (an edit's Delete) stays its own.
#include "app/WindowKeys.h"

#include <QAbstractButton>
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

void RunOnKey(QWidget& window, const QKeySequence& key, std::function<void()> action) {
    auto* shortcut = new QShortcut(key, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(action));
}

} // namespace runbolt
