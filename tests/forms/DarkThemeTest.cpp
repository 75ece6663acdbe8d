// SPDX-License-Identifier: GPL-3.0-or-later
// Every window under dark palettes: each text reads on the ground it is drawn on, and each control's ground sits
// in its window as the theme's own controls do; under a light theme the designed colours are kept exactly.
#include "DarkTheme.h"
#include "WindowServices.h"
#include "WriteGroup.h"
#include "forms/DesignedColours.h"
#include "forms/Grps.h"
#include "forms/about.h"
#include "forms/odr.h"
#include "forms/sel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace runbolt {
namespace {

using test::DarkPalette;

// The ground widget is drawn on: its own where it paints one, else what shows through from behind it.
QColor Ground(const QWidget& widget) {
    const QPalette& colours = widget.palette();
    if (qobject_cast<const QPushButton*>(&widget) || qobject_cast<const QComboBox*>(&widget))
        return colours.color(QPalette::Button);
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractScrollArea*>(&widget))
        return colours.color(QPalette::Base);
    if (widget.autoFillBackground() || widget.isWindow())
        return colours.color(widget.backgroundRole());
    return widget.parentWidget() ? Ground(*widget.parentWidget()) : colours.color(QPalette::Window);
}

// Whether widget paints a ground of its own, which then must sit in its window as the theme's controls do.
bool PaintsOwnGround(const QWidget& widget) {
    return qobject_cast<const QPushButton*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractScrollArea*>(&widget) ||
           widget.autoFillBackground();
}

// The text widget shows and the role it is drawn in; nothing when it shows none.
std::optional<std::pair<QString, QPalette::ColorRole>> ShownText(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && !label->text().isEmpty())
        return std::pair(label->text(), QPalette::WindowText);
    if (const auto* button = qobject_cast<const QPushButton*>(&widget); button && !button->text().isEmpty())
        return std::pair(button->text(), QPalette::ButtonText);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button && !button->text().isEmpty())
        return std::pair(button->text(), QPalette::WindowText); // tick boxes: the caption beside the box
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget); box && !box->title().isEmpty())
        return std::pair(box->title(), QPalette::WindowText);
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return std::pair(combo->currentText(), QPalette::ButtonText);
    if (qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QAbstractScrollArea*>(&widget))
        return std::pair(widget.objectName(), QPalette::Text);
    if (qobject_cast<const QMenuBar*>(&widget))
        return std::pair(QStringLiteral("menu"), QPalette::ButtonText);
    return std::nullopt;
}

// A scroll area's viewport and scroll bars are parts of the area, measured with it.
bool IsPartOfAnother(const QWidget& widget) {
    for (const QWidget* above = widget.parentWidget(); above; above = above->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(above) || qobject_cast<const QComboBox*>(above))
            return true;
    return qobject_cast<const QScrollBar*>(&widget) != nullptr;
}

// How far the theme's own controls stand from its window: its fields and its buttons.
double ThemesOwnGroundDifference(const QPalette& theme) {
    const QColor window = theme.color(QPalette::Window);
    return std::max(ContrastRatio(theme.color(QPalette::Base), window),
                    ContrastRatio(theme.color(QPalette::Button), window));
}

// Every text of window readable on its ground, every ground of window within the theme's own difference.
void ExpectReadsAsOneWindow(QWidget& window) {
    const QPalette theme = QApplication::palette();
    const QColor windowGround = window.palette().color(QPalette::Window);
    EXPECT_EQ(windowGround, theme.color(QPalette::Window)) << "the window does not stand on the theme's ground";
    const double allowed = ThemesOwnGroundDifference(theme) + 0.01;
    int measured = 0;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow() || IsPartOfAnother(*control))
            continue;
        SCOPED_TRACE(control->objectName().toStdString() + " (" + control->metaObject()->className() + ")");
        const QColor ground = Ground(*control);
        if (PaintsOwnGround(*control)) {
            EXPECT_LE(ContrastRatio(ground, windowGround), allowed)
                << "its ground " << ground.name().toStdString() << " stands out of the window's "
                << windowGround.name().toStdString();
        }
        // Disabled controls are drawn faint on purpose, and need not read at this contrast.
        const auto text = ShownText(*control);
        if (!text || !control->isEnabled())
            continue;
        // Measured on the ground as drawn, which a style may paint other than the palette says.
        const QColor ink = control->palette().color(QPalette::Active, text->second);
        const QColor drawn = test::DrawnGround(*control, ink);
        EXPECT_GE(ContrastRatio(ink, drawn), kReadableContrast)
            << '"' << text->first.toStdString() << "\" in " << ink.name().toStdString() << " on "
            << drawn.name().toStdString() << " as drawn (" << ground.name().toStdString() << " in the palette)";
        ++measured;
    }
    EXPECT_GT(measured, 3) << "the walk found no texts to measure";
}

struct Windows : ::testing::TestWithParam<DarkPalette>, test::WindowServices {

    Windows() { test::WriteGroup(*store.hive, "Games", {"/usr/games/a", "/usr/games/b"}); }

    // Each window of the program, made under the theme in force, and shown.
    static std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>(Services&)>>> Makers() {
        return {
            {"Groups", [](Services& s) { return std::make_unique<TForm2>(s); }},
            {"Create Group", [](Services& s) { return std::make_unique<TForm1>(s); }},
            {"About", [](Services& s) { return std::make_unique<TAboutBox>(s); }},
            {"Order", [](Services& s) { return std::make_unique<TOrder>(s); }},
        };
    }
};

TEST_P(Windows, UnderADarkThemeEveryTextReadsAndEveryControlSitsInItsWindow) {
    test::DarkTheme dark(GetParam());
    for (const auto& [name, make] : Makers()) {
        SCOPED_TRACE(name);
        std::unique_ptr<QWidget> window = make(services);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ExpectReadsAsOneWindow(*window);
    }
}

TEST_P(Windows, AWindowMadeUnderALightThemeFollowsTheDesktopToADarkOneAndBack) {
    for (const auto& [name, make] : Makers()) {
        SCOPED_TRACE(name);
        const test::StyleForDarkPalettes style;
        std::unique_ptr<QWidget> window = make(services);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        std::vector<std::pair<QWidget*, QPalette>> before;
        for (QWidget* control : window->findChildren<QWidget*>())
            before.emplace_back(control, control->palette());
        {
            test::DarkTheme dark(GetParam());
            ExpectReadsAsOneWindow(*window);
        }
        // Back under the light theme, every colour is as it was designed.
        for (const auto& [control, colours] : before)
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button,
                                             QPalette::ButtonText, QPalette::Base, QPalette::Text})
                EXPECT_EQ(control->palette().color(role), colours.color(role))
                    << control->objectName().toStdString() << " role " << role;
    }
}

INSTANTIATE_TEST_SUITE_P(DarkPalettes, Windows, ::testing::Values(DarkPalette::Grey, DarkPalette::Darker),
                         [](const auto& info) {
                             return std::string(info.param == DarkPalette::Grey ? "Grey" : "Darker");
                         });

TEST(DesignedColours, UnderALightThemeTheDesignedColoursAreKeptAndUnderADarkOneTheirHues) {
    struct Row {
        const char* what;
        QColor colour;
    };
    const Row rows[] = {{"navy", QColor(0x00, 0x00, 0x80)}, {"teal", QColor(0x00, 0x80, 0x80)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QWidget window;
        auto* caption = new QLabel(QStringLiteral("Groups"), &window);
        SetOwnColour(caption, QPalette::WindowText, row.colour);
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), row.colour);
        for (DarkPalette kind : {DarkPalette::Grey, DarkPalette::Darker}) {
            SCOPED_TRACE(test::DarkTheme::Name(kind));
            test::DarkTheme dark(kind);
            const QColor fitted = caption->palette().color(QPalette::WindowText);
            EXPECT_GE(ContrastRatio(fitted, window.palette().color(QPalette::Window)), kReadableContrast);
            EXPECT_NEAR(fitted.hslHueF(), row.colour.hslHueF(), 0.01) << "the colour lost its hue";
            EXPECT_FALSE(caption->autoFillBackground()) << "a text colour paints no ground of its own";
        }
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), row.colour);
    }
    // A designed white ground is a white ground under a light theme and the theme's field colour under a dark one.
    QWidget window;
    auto* address = new QLabel(QStringLiteral("address"), &window);
    SetOwnColour(address, QPalette::Window, Qt::white);
    EXPECT_TRUE(address->autoFillBackground());
    EXPECT_EQ(address->palette().color(QPalette::Window), QColor(Qt::white));
    test::DarkTheme dark(DarkPalette::Darker);
    EXPECT_EQ(address->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
}

TEST(DesignedColours, ANavyCaptionReadsOnTheButtonFaceFusionPaintsUnderTheDarkerSchemeAtRestAndUnderThePointer) {
    // Fusion paints a button's face lighter than the palette's Button colour: #424245 becomes about #5a5a5d under
    // the pointer, where a caption fitted to the palette alone reads at about 3.2:1.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_NE(fusion, nullptr);
    test::DarkTheme dark(DarkPalette::Darker);
    QWidget window;
    window.setStyle(fusion.get());
    auto* button = new QPushButton(QStringLiteral("&Close"), &window);
    button->setStyle(fusion.get());
    button->setGeometry(10, 10, 108, 25);
    SetOwnColour(button, QPalette::ButtonText, QColor(0, 0, 128));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QColor ink = button->palette().color(QPalette::Active, QPalette::ButtonText);
    EXPECT_NEAR(ink.hslHueF(), QColor(0, 0, 128).hslHueF(), 0.01);
    for (bool pointed : {false, true}) {
        SCOPED_TRACE(pointed ? "under the pointer" : "at rest");
        button->setAttribute(Qt::WA_UnderMouse, pointed);
        const QColor face = test::DrawnGround(*button, ink);
        EXPECT_GE(ContrastRatio(ink, face), kReadableContrast)
            << ink.name().toStdString() << " on " << face.name().toStdString();
    }
}

TEST(DesignedColours, ReadableKeepsAReadableColourAndOtherwiseShiftsItsLightnessAwayFromTheGround) {
    const struct {
        const char* what;
        QColor colour, ground;
        bool kept;
    } rows[] = {
        {"navy on light grey", QColor(0, 0, 128), QColor(0xef, 0xef, 0xef), true},
        {"navy on near-black", QColor(0, 0, 128), QColor(0x22, 0x20, 0x20), false},
        {"black on dark grey", Qt::black, QColor(0x42, 0x42, 0x45), false},
        {"pale yellow on white", QColor(0xff, 0xff, 0x99), Qt::white, false},
        {"white on near-black", Qt::white, QColor(0x22, 0x20, 0x20), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QColor readable = Readable(row.colour, row.ground);
        EXPECT_GE(ContrastRatio(readable, row.ground), kReadableContrast);
        EXPECT_EQ(readable == row.colour, row.kept);
        if (!row.kept) {
            EXPECT_EQ(readable.lightness() > row.colour.lightness(), row.ground.lightness() < 128)
                << "moved towards its ground instead of away";
        }
    }
}

} // namespace
} // namespace runbolt
