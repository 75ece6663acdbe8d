// SPDX-License-Identifier: GPL-3.0-or-later
// The keys people reach for in a window: each does what a button or a menu item of that window already does.
#pragma once

#include <QKeySequence>
#include <functional>

class QAbstractButton;
class QWidget;

namespace runbolt {

// key pressed anywhere in window presses button, as a click would; nothing while the button is disabled or hidden.
void PressOnKey(QWidget& window, const QKeySequence& key, QAbstractButton& button);

// key pressed in window and used by none of its controls presses button. What is open over the window (a drop-down
// list, a menu) takes its key first: one Escape closes the drop-down, the next one presses button.
void PressOnUnusedKey(QWidget& window, Qt::Key key, QAbstractButton& button);

// key pressed anywhere in window runs action (connect it through the error report's guard).
void RunOnKey(QWidget& window, const QKeySequence& key, std::function<void()> action);

} // namespace runbolt
