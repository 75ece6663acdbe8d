// SPDX-License-Identifier: GPL-3.0-or-later
// The few things every window test does with its window: find a control by name, show it active, and check that
// the boxes it showed were its own; over the services the program hands a window.
#pragma once

#include "WindowServices.h"

#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace runbolt::test {

// Every box shown so far had window as its owner, as the program's boxes do.
inline void ExpectBoxesOwnedBy(const ScriptedDialogs& dialogs, const QWidget* window) {
    const QStringList strays = dialogs.NotOwnedBy(window);
    EXPECT_TRUE(strays.isEmpty()) << "boxes not owned by the window: " << strays.join("; ").toStdString();
}

// The control of window named name, a failure of the test when there is none.
template <typename T> T* Control(const QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Shows window and waits until it has the keyboard, as a window the user opened does.
inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace runbolt::test
