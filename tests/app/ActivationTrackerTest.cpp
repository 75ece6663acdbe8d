// SPDX-License-Identifier: GPL-3.0-or-later
// The activation rule: first show and coming from another of the program's windows count; a closed modal
// dialog and a return from another program do not.
#include "app/ActivationTracker.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace runbolt;

namespace {

void Activate(QWidget& window) {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
}

// Stands for a window manager that leaves a newly shown window inactive.
struct SwallowActivation : QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::WindowActivate; }
};

struct TwoWindows : ::testing::Test {
    QWidget groups, create;
    ActivationTracker tracker;
    int groupsRuns = 0, createRuns = 0;
    void SetUp() override {
        tracker.Track(&groups, [this] { ++groupsRuns; });
        tracker.Track(&create, [this] { ++createRuns; });
    }
};

} // namespace

TEST_F(TwoWindows, RunsAtFirstShowAndWhenComingFromAnotherWindow) {
    Activate(groups);
    EXPECT_EQ(groupsRuns, 1);
    Activate(create);
    EXPECT_EQ(createRuns, 1);
    Activate(groups);
    EXPECT_EQ(groupsRuns, 2);
    Activate(create);
    EXPECT_EQ(createRuns, 2);
}

TEST_F(TwoWindows, DoesNotRunWhenAModalDialogClosesOrTheUserReturnsFromAnotherProgram) {
    Activate(groups);
    QDialog modal(&groups);
    Activate(modal); // a dialog opened from the window, then closed: focus comes back
    Activate(groups);
    EXPECT_EQ(groupsRuns, 1);
    QEvent deactivate(QEvent::WindowDeactivate); // another program took the focus, then gave it back
    QApplication::sendEvent(&groups, &deactivate);
    Activate(groups);
    EXPECT_EQ(groupsRuns, 1);
    EXPECT_EQ(tracker.LastActive(), &groups);
}

TEST_F(TwoWindows, FollowsRealActivationOfShownWindows) {
    groups.show();
    groups.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&groups));
    EXPECT_EQ(groupsRuns, 1);
    create.show();
    create.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&create));
    EXPECT_EQ(createRuns, 1);
    groups.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&groups));
    EXPECT_EQ(groupsRuns, 2);
}

TEST_F(TwoWindows, AFirstShowingCountsOnceEvenWhenNothingActivatesTheWindow) {
    Activate(groups);
    // Shown without being made active, as a window manager may leave it: its activations never reach the tracker.
    SwallowActivation swallow;
    create.installEventFilter(&swallow);
    create.show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return createRuns == 1; }, 1000));
    create.removeEventFilter(&swallow);
    Activate(create); // its activation, when it comes, is the same first showing
    EXPECT_EQ(createRuns, 1);
    create.hide();
    create.show(); // a later showing is not a first one
    QApplication::processEvents();
    EXPECT_EQ(createRuns, 1);
    Activate(groups);
    EXPECT_EQ(groupsRuns, 2);
}
