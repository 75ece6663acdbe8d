// SPDX-License-Identifier: GPL-3.0-or-later
// Hints on a real control: the hint waits for the pause, then stays for the hide pause, in the platform's colours.
#include "app/Hints.h"

#include "app/CaptionOnFrameStyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace runbolt;

namespace {

// Polls until the hint's visibility is wanted or the bound runs out; the time waited, in ms.
qint64 WaitForHint(bool visible, qint64 boundMs) {
    QElapsedTimer clock;
    clock.start();
    while (QToolTip::isVisible() != visible && clock.elapsed() < boundMs)
        QTest::qWait(10);
    return clock.elapsed();
}

// A window with one button that has a hint, shown and asked to become active.
struct HintedButton {
    QWidget window;
    QPushButton button{QStringLiteral("&Add Group"), &window};

    HintedButton() {
        window.resize(200, 100);
        button.setGeometry(20, 20, 100, 24);
        button.setToolTip(QStringLiteral("Add the application files for a new group"));
        window.show();
        window.activateWindow();
    }
};

} // namespace

TEST(Hints, AHintShowsOnlyAfterThePauseAndHidesAfterTheHidePause) {
    SetHintPause(2000);
    EXPECT_EQ(HintPause(), 2000);
    EXPECT_EQ(HintHidePause(), 2500);

    HintedButton shown;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window));
    QPushButton& button = shown.button;

    QTest::mouseMove(&button, button.rect().center());
    const qint64 shownAfter = WaitForHint(true, 8000);
    ASSERT_TRUE(QToolTip::isVisible()) << "no hint within 8 s";
    EXPECT_EQ(QToolTip::text(), "Add the application files for a new group");
    // Qt's coarse timers may fire up to 5% early.
    EXPECT_GE(shownAfter, 1900);

    const qint64 hiddenAfter = WaitForHint(false, 12000);
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_GE(hiddenAfter, 2300);
    // Left to itself Qt keeps a hint of this length up for 10 s.
    EXPECT_LT(hiddenAfter, 8000);
}

TEST(Hints, AHintIsDrawnInThePlatformsHintColours) {
    SetHintPause(100);
    const QPalette hints = QToolTip::palette();
#ifdef Q_OS_WIN
    const auto system = [](int index) {
        const COLORREF colour = GetSysColor(index);
        return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    };
    EXPECT_EQ(hints.color(QPalette::ToolTipText), system(COLOR_INFOTEXT));
    EXPECT_EQ(hints.color(QPalette::ToolTipBase), system(COLOR_INFOBK));
#endif
    HintedButton shown;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window));
    QPushButton& button = shown.button;
    // The event Qt sends once the pointer has rested on the control.
    QHelpEvent rested(QEvent::ToolTip, button.rect().center(), button.mapToGlobal(button.rect().center()));
    QApplication::sendEvent(&button, &rested);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000)) << "no hint";
    QWidget* tip = nullptr;
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->inherits("QTipLabel") && shown->isVisible())
            tip = shown;
    ASSERT_NE(tip, nullptr);
    const QImage image = tip->grab().toImage();
    QToolTip::hideText();

    // Inside the frame, above the text: the ground; the darkest ink, in the glyphs' stems: the text colour.
    EXPECT_EQ(image.pixelColor(2, 2), hints.color(QPalette::ToolTipBase));
    const QColor text = hints.color(QPalette::ToolTipText);
    QColor nearest = image.pixelColor(2, 2);
    const auto distance = [&](const QColor& c) {
        return std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) + std::abs(c.blue() - text.blue());
    };
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (distance(image.pixelColor(x, y)) < distance(nearest))
                nearest = image.pixelColor(x, y);
    EXPECT_LE(distance(nearest), 60) << "the text is drawn in " << nearest.name().toStdString() << ", not in "
                                     << text.name().toStdString();
}

TEST(Hints, SettingThePauseAgainReplacesItWithoutStackingStyles) {
    SetHintPause(2000);
    QStyle* installed = QApplication::style();
    SetHintPause(750);
    EXPECT_EQ(HintPause(), 750);
    EXPECT_EQ(QApplication::style(), installed);
    SetHintHidePause(4000);
    EXPECT_EQ(HintHidePause(), 4000);
    EXPECT_EQ(HintPause(), 750);
}

TEST(Hints, SettingThePauseKeepsTheStyleInUse) {
    // As the program starts: its own style over Fusion, then the Groups window sets the pause.
    QApplication::setStyle(new CaptionOnFrameStyle(QStringLiteral("Fusion")));
    QGroupBox box(QStringLiteral("Groups"));
    box.resize(131, 191);
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const CaptionOnFrameStyle designed(QStringLiteral("Fusion"));
    const QRect onTheLine = designed.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box);

    SetHintPause(2000);
    EXPECT_EQ(HintPause(), 2000);
    EXPECT_EQ(QApplication::style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box),
              onTheLine)
        << "the group box captions are no longer drawn on their frames";
}
