// SPDX-License-Identifier: GPL-3.0-or-later
// The About box and the program's icon, driven offscreen.
#include "forms/about.h"

#include "DarkTheme.h"
#include "WindowTest.h"
#include "forms/ProgramIcon.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace runbolt {
namespace {

// Checks the icon in the sizes it is drawn at, then the About box: its layout, its colours, the
// ways it closes, where it opens and what it leaves alone. The fixture builds a new box for each
// test over the services of its base class. Tests that need the box open hand RunModal an action,
// which runs inside the modal loop and has to close the box; the outcome is read once the loop has
// returned. What holds only while the box is open, such as the focus, is copied out by the action.
TEST(ProgramIconTest, OffersEveryDrawnSize) {
    const QIcon icon = ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(size, size).toImage();
        EXPECT_EQ(image.size(), QSize(size, size));
        // The tile is teal in the middle of the left edge, not empty.
        EXPECT_GT(qAlpha(image.pixel(size / 8, size / 2)), 200);
    }
    EXPECT_EQ(ProgramPicture().size(), QSize(256, 256));
}

// The services come from a base class, so they are built before box and destroyed after it, and
// are there for its whole life.
class AboutBoxTest : public ::testing::Test, protected test::WindowServices {
protected:
    TAboutBox box{services};

    template <typename T> T* Find(const char* name) { return test::Control<T>(box, name); }

    // Runs the box modally; whileOpen acts on it from inside its loop. Gives up after a while so that a box
    // that does not close fails the test instead of hanging it.
    bool RunModal(const std::function<void()>& whileOpen) {
        // The callbacks below hold this flag and whileOpen by reference, which works because the
        // function does not return until the modal loop has ended.
        bool gaveUp = false;
        // A zero timer set before ShowModal fires once events are processed, which is how code
        // gets to run while that call blocks. The wait for activation comes first because some
        // actions send keys to the focused widget, and there may be none before then.
        QTimer::singleShot(0, &box, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            whileOpen();
        });
        // The timer is local, so it stops when the function returns; after a quick run its timeout
        // cannot strike the next run on the same box.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, &box, [&] {
            gaveUp = true;
            // -1 is neither Accepted (1) nor Rejected (0), so a box that was given up on also
            // fails the callers that compare its result.
            box.done(-1);
        });
        giveUp.start(5000);
        box.ShowModal();
        return !gaveUp;
    }
};

TEST_F(AboutBoxTest, ShowsNameVersionAndTargetInItsPanel) {
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About"));
    // Equal minimum and maximum sizes keep the user from resizing the box.
    EXPECT_EQ(box.minimumSize(), QSize(264, 175));
    EXPECT_EQ(box.maximumSize(), QSize(264, 175));
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);

    auto* panel = Find<QFrame>("Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(8, 8, 247, 129));
    // A box drawn sunken is a lowered outer bevel around a raised inner one.
    EXPECT_EQ(panel->frameShape(), QFrame::Box);
    EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);

    auto* picture = Find<QLabel>("ProgramIcon");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->parentWidget(), panel);
    EXPECT_EQ(picture->geometry(), QRect(8, 8, 55, 47));
    EXPECT_TRUE(picture->hasScaledContents());
    box.show(); // the picture is read when the box is first shown
    EXPECT_EQ(picture->pixmap().toImage(), ProgramPicture().toImage());

    auto* product = Find<QLabel>("ProductName");
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->text(), QStringLiteral("Runbolt"));
    EXPECT_EQ(product->geometry(), QRect(88, 16, 146, 36));
    EXPECT_TRUE(product->font().bold());
    EXPECT_EQ(product->font().pixelSize(), 31);
    EXPECT_EQ(product->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x80));

    struct Line {
        const char* name;
        QPoint position;
        QString text;
    };
    const Line lines[] = {
        {"Label1", {91, 56}, "32 bit for Win 95/98"},
        {"Copyright", {4, 80}, QStringLiteral("Copyright \u00a9 1999 PLW Software")},
        {"Version", {92, 104}, "Version 1.00"},
    };
    // The positions are relative to the panel, the parent checked here, and not to the box.
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        auto* label = Find<QLabel>(line.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget(), panel);
        EXPECT_EQ(label->pos(), line.position);
        EXPECT_EQ(label->text(), line.text);
    }
    // Every caption shows whole, inside the panel's bevel.
    for (const char* name : {"ProductName", "Label1", "Copyright", "Version"}) {
        SCOPED_TRACE(name);
        auto* label = Find<QLabel>(name);
        // A caption wider or taller than its label would be clipped. contentsRect leaves out the
        // frame, so a label lying over the bevel fails even though it is inside the panel.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        EXPECT_LE(label->fontMetrics().height(), label->height());
        EXPECT_TRUE(panel->contentsRect().contains(label->geometry()));
    }

    auto* ok = Find<QPushButton>("OKButton");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->geometry(), QRect(93, 144, 75, 25));
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(AboutBoxTest, TheNameIsTealUnderALightThemeAndALighterTealOnADarkOne) {
    EXPECT_EQ(Find<QLabel>("ProductName")->palette().color(QPalette::WindowText), QColor(0x00, 0x80, 0x80));
    test::DarkTheme dark;
    // Built after dark, so it takes its colours under that theme, and as the later local it is
    // destroyed first. It is searched with findChild because Find looks in the fixture's box.
    TAboutBox themed(services);
    auto* product = themed.findChild<QLabel*>("ProductName");
    ASSERT_NE(product, nullptr);
    const QColor teal = product->palette().color(QPalette::WindowText);
    // Lightening a colour leaves its hue alone: teal has hue 0.5, so 0.49 to 0.51 passes whatever
    // the lightness.
    EXPECT_NEAR(teal.hslHueF(), QColor(0x00, 0x80, 0x80).hslHueF(), 0.01);
    EXPECT_GE(test::TextContrast(*product, QPalette::WindowText), 4.5);
    // As drawn: the ground behind the caption is the box's dark one.
    const QImage drawn = product->grab().toImage();
    EXPECT_LE(QColor(drawn.pixel(1, 1)).lightness(), 100);
    auto* target = themed.findChild<QLabel*>("Label1");
    EXPECT_GE(test::TextContrast(*target, QPalette::WindowText), 4.5);
}

// One box goes through the four ways in turn, so this also shows that it can be opened again.
// Return and Space go to the focused widget, while Enter is sent to the box itself and has to
// reach the default button from there.
TEST_F(AboutBoxTest, EnterSpaceAndOkCloseIt) {
    const std::pair<const char*, std::function<void(TAboutBox&)>> ways[] = {
        {"Return", [](TAboutBox&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        {"Enter", [](TAboutBox& b) { QTest::keyClick(&b, Qt::Key_Enter); }},
        {"Space", [](TAboutBox&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }},
        {"OK clicked", [](TAboutBox& b) { QTest::mouseClick(b.findChild<QPushButton*>("OKButton"), Qt::LeftButton); }},
    };
    for (const auto& [way, press] : ways) {
        SCOPED_TRACE(way);
        EXPECT_TRUE(RunModal([&] { press(box); }));
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), QDialog::Accepted);
    }
}

// These ways end in Rejected, which is how the result tells them from OK.
TEST_F(AboutBoxTest, EscapeAndTheCloseBoxCloseIt) {
    const std::pair<const char*, std::function<void(TAboutBox&)>> ways[] = {
        {"Escape on the OK button", [](TAboutBox&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"Escape on the box", [](TAboutBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }},
        {"the close box", [](TAboutBox& b) { b.close(); }},
    };
    for (const auto& [way, press] : ways) {
        SCOPED_TRACE(way);
        EXPECT_TRUE(RunModal([&] { press(box); }));
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.result(), QDialog::Rejected);
    }
}

TEST_F(AboutBoxTest, IsCentredOnTheScreenEveryTimeItIsShown) {
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        QRect placed;
        EXPECT_TRUE(RunModal([&] {
            // Read before the move, so that it holds the place the box chose. The second run then
            // has to centre a box that was left at (10, 10).
            placed = box.frameGeometry();
            box.move(10, 10); // where the user dragged it
            box.accept();
        }));
        const QRect screen = box.screen()->availableGeometry();
        // The first time, with no window to learn the frame's size from, it is off by up to the frame itself.
        const QSize frame = placed.size() - box.size();
        // manhattanLength adds the distances across and down. With a frame 8 wide and 30 high in
        // total, the first showing may be 38 off, the second only 2.
        const int slack = time == 1 ? frame.width() + frame.height() : 2;
        EXPECT_LE((placed.center() - screen.center()).manhattanLength(), slack)
            << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height() << " on "
            << screen.width() << "x" << screen.height();
    }
}

// The callback counts activations of the groups window. Its first one makes the count 1, and
// coming back to it from the About box must leave it there.
TEST_F(AboutBoxTest, ClosingItDoesNotRunTheGroupsWindowsActivation) {
    QWidget groups;
    int reloads = 0;
    activation.Track(&groups, [&] { ++reloads; });
    groups.show();
    groups.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&groups));
    ASSERT_EQ(reloads, 1);

    bool aboutWasActive = false;
    EXPECT_TRUE(RunModal([&] {
        aboutWasActive = QApplication::activeWindow() == &box;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }));
    // Focus comes back to the Groups window, as it does when the box closes.
    groups.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&groups));
    // Without this the unchanged count would prove little, as the box might not have taken the
    // activation at all.
    EXPECT_TRUE(aboutWasActive);
    EXPECT_EQ(reloads, 1);
}

TEST_F(AboutBoxTest, OpensWithTheFocusOnItsOkButton) {
    // Noted while the box is open, since a closed box no longer has the focus.
    QWidget* focused = nullptr;
    EXPECT_TRUE(RunModal([&] {
        focused = QApplication::focusWidget();
        box.accept();
    }));
    EXPECT_EQ(focused, Find<QWidget>("OKButton"));
}

} // namespace
} // namespace runbolt
