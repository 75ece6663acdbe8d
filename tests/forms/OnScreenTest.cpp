// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a window on the screen: where it is placed, and what it does with the passing places a window manager
// reports.
#include "forms/OnScreen.h"

#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace runbolt;

TEST(OnScreen, AWindowIsMovedNoFurtherThanNeededToLieOnTheAvailableArea) {
    const QRect area(0, 0, 640, 488); // a 1280 x 1024 screen at scale 2, less a task bar
    struct Row {
        const char* what;
        QRect frame;
        QPoint placed;
    };
    const Row rows[] = {
        {"inside already", {389, 98, 200, 200}, {389, 98}},      {"off the right", {389, 98, 344, 381}, {296, 98}},
        {"off the bottom", {288, 173, 371, 470}, {269, 18}},     {"off the top left", {-50, -20, 100, 100}, {0, 0}},
        {"taller than the area", {100, 50, 300, 600}, {100, 0}}, {"wider and taller", {10, 10, 900, 700}, {0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(PositionOnScreen(row.frame, area), row.placed);
    }
    EXPECT_EQ(PositionOnScreen({1300, 20, 300, 200}, QRect(1280, 0, 1024, 768)), QPoint(1300, 20)) << "second screen";
    EXPECT_EQ(PositionOnScreen({1200, 20, 300, 200}, QRect(1280, 0, 1024, 768)), QPoint(1280, 20));
}

// The places a window's Move events report, in order.
class MoveRecorder : public QObject {
public:
    QList<QPoint> places;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move)
            places << static_cast<QWidget*>(watched)->pos();
        return QObject::eventFilter(watched, event);
    }
};

TEST(OnScreen, APassingPlaceReportedWhileTheWindowIsFramedMovesItNowhere) {
    QWidget window;
    window.resize(311, 336);
    KeepOnScreen(window);
    window.move(207, 96);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint asked = window.pos();
    MoveRecorder moves;
    window.installEventFilter(&moves);
    // A window manager reparenting the window reports its frame at the screen's corner, half off it, for a moment.
    window.move(-1, -20);
    const QPoint passing = window.pos();
    window.move(asked);
    QTest::qWait(300);
    EXPECT_EQ(moves.places, QList<QPoint>({passing, asked})) << "the window was moved from where it was framed";

    // A window framed over the edge is moved onto the screen once the reports stop, no further than needed.
    const QRect area = window.screen()->availableGeometry();
    window.hide();
    window.show();
    window.move(area.right() - 100, 96);
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(window.frameGeometry()); }));
    EXPECT_EQ(window.frameGeometry().right(), area.right());
}
