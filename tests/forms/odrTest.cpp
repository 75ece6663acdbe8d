// SPDX-License-Identifier: GPL-3.0-or-later
// The Order form, driven offscreen: its layout, the price of the copies, the date, and a print to a PDF file.
#include "forms/odr.h"
#include "TempDir.h"
#include "TestPlatform.h"

#include "DarkTheme.h"
#include "WindowTest.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

namespace runbolt {
namespace {

using test::ScriptedDialogs;
using test::Shown;

// Drives the order form as a user would, with keys, clicks and changes of the active window, and
// reads back its controls, the dialogs it asked for and the PDF it printed. The dialogs are
// scripted: a test queues the answers, acts, then compares what was shown, in order.
// OrderPrintTest adds a temporary folder and a printer set up to write there, and poppler's tools
// turn the PDF back into sizes and pixels. Clear the dialogs between preparing the form and the
// act under test, or entries from the preparation are compared too.
const QString kThanks = QStringLiteral("Your order is appreciated. Thank you !");
const QString kConfirm = QStringLiteral("Are all your details correct ?");

// The form over a temporary store, with scripted dialogs and its own activation tracker.
class OrderFormTest : public ::testing::Test, protected test::WindowServices {
protected:
    TOrder order{services};

    // gtest calls TearDown before the fixture's members are destroyed, so order is still alive
    // when its address is handed over.
    void TearDown() override { test::ExpectBoxesOwnedBy(dialogs, &order); }

    template <typename T> T* Find(const char* name) { return test::Control<T>(order, name); }
    // The byte array made by toLatin1 is a temporary that lasts to the end of the full expression,
    // so the pointer is good for the call to Find but must not be kept.
    QLineEdit* Edit(int n) { return Find<QLineEdit>(QStringLiteral("Edit%1").arg(n).toLatin1().constData()); }

    static void ShowActive(QWidget& window) { test::ShowActive(window); }
    // Types text into Edit9 and moves the focus on to the next control, as the Tab key does.
    void LeaveEdit9With(const QString& text) {
        QLineEdit* edit9 = Edit(9);
        edit9->setFocus(Qt::TabFocusReason);
        // ASSERT macros return from the function they are in, so this helper has to be void, and a
        // failure here ends the helper but not the test that called it.
        ASSERT_TRUE(edit9->hasFocus());
        edit9->clear();
        QTest::keyClicks(edit9, text);
        QTest::keyClick(edit9, Qt::Key_Tab);
        ASSERT_FALSE(edit9->hasFocus());
    }
    // Read from the palette and not from the screen, so it also works while the form is hidden.
    QColor FormColour() const { return order.palette().color(QPalette::Window); }
};

// One row of the layout tables. Label rows carry a zero width and height that are not compared.
// The other rows are compared as whole rectangles, and their caption is looked at only when the
// control is a button.
struct Placed {
    const char* name;
    QRect geometry; // a label's size follows its caption, so only its position is given
    QString caption;
};

TEST_F(OrderFormTest, ControlsHaveTheirCaptionsPlacesAndSizes) {
    EXPECT_EQ(order.windowTitle(), QStringLiteral("Order"));
    EXPECT_EQ(order.size(), QSize(371, 445));
    EXPECT_EQ(order.pos(), QPoint(288, 173));
    const Qt::WindowFlags flags = order.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);

    const Placed labels[] = {
        {"Label1", {5, 8, 0, 0}, "Full Name"},
        {"Label2", {5, 33, 0, 0}, "Address 1"},
        {"Label3", {5, 58, 0, 0}, "Address 2"},
        {"Label4", {5, 83, 0, 0}, "City"},
        {"Label5", {5, 109, 0, 0}, "State/Area"},
        {"Label6", {5, 135, 0, 0}, "Zip/Post Code"},
        {"Label7", {5, 161, 0, 0}, "Country"},
        {"Label8", {5, 187, 0, 0}, "Date"},
        {"Label9", {5, 213, 0, 0}, "Number of copies"},
        {"Label12", {146, 214, 0, 0}, QStringLiteral("@ $20 ( \u00a315 ) each")},
        {"Label10", {5, 270, 0, 0}, "To the value of :"},
        {"Label13", {5, 298, 0, 0}, "Please send me the latest version of the program by :"},
        {"Label11", {5, 326, 0, 0}, "E-mail address"},
        {"Label14", {134, 356, 0, 0}, "( Please allow 21 days for delivery )"},
        {"Label15", {7, 384, 0, 0}, "Please send the completed order form and remitance to :"},
    };
    for (const Placed& row : labels) {
        SCOPED_TRACE(row.name);
        auto* label = Find<QLabel>(row.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), row.geometry.topLeft());
        EXPECT_EQ(label->text(), row.caption);
        EXPECT_FALSE(label->autoFillBackground()) << "labels show the form's colour";
    }

    auto* address = Find<QLabel>("Label16");
    ASSERT_NE(address, nullptr);
    // Unlike the other labels this one has a fixed rectangle and a white ground of its own, so its
    // size is compared too.
    EXPECT_EQ(address->geometry(), QRect(5, 407, 208, 26));
    EXPECT_TRUE(address->autoFillBackground());
    EXPECT_EQ(address->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(address->wordWrap());
    EXPECT_EQ(address->text().split(QLatin1Char('\n')).size(), 2);
    // An order printed and posted must not reach a real place: no postcode, ZIP code or country of a real address.
    EXPECT_FALSE(address->text().contains(QRegularExpression(QStringLiteral("\\b[A-Z]{1,2}\\d[A-Z\\d]? ?\\d[A-Z]{2}\\b|"
                                                                            "\\b\\d{5}\\b|\\b(UK|USA)\\b"))))
        << address->text().toStdString();
    // With word wrap on, a line that is too long for the width of 208 folds and makes the text
    // taller. If that came to more than the label's 26 pixels, the end of the address would be cut
    // off.
    EXPECT_LE(address->heightForWidth(address->width()), address->height()) << "both lines of the address show";

    const Placed others[] = {
        {"Edit1", {98, 5, 230, 21}, ""},
        {"Edit2", {98, 30, 230, 21}, ""},
        {"Edit3", {98, 55, 230, 21}, ""},
        {"Edit4", {98, 80, 230, 21}, ""},
        {"Edit5", {98, 106, 230, 21}, ""},
        {"Edit6", {98, 132, 90, 21}, ""},
        {"Edit7", {98, 158, 230, 21}, ""},
        {"Edit8", {98, 184, 90, 21}, ""},
        {"Edit9", {98, 210, 29, 21}, ""},
        {"Edit10", {100, 267, 89, 21}, ""},
        {"Edit11", {98, 323, 230, 21}, ""},
        {"CheckBox1", {252, 212, 105, 17}, "I enclose :  Cash"},
        {"CheckBox2", {5, 242, 147, 17}, "International Money Order"},
        {"CheckBox3", {240, 240, 117, 17}, "British Bank Check"},
        {"CheckBox4", {282, 296, 73, 17}, "E-Mail"},
        {"CheckBox5", {5, 356, 97, 17}, "Surface mail"},
        {"BitBtn1", {219, 406, 65, 20}, "&Print"},
        {"BitBtn2", {299, 406, 65, 20}, "&Cancel"},
        {"CheckBox6", {205, 269, 62, 17}, "Win 3.xx"},
        {"CheckBox7", {284, 268, 74, 17}, "Win 95/98"},
    };
    for (const Placed& row : others) {
        SCOPED_TRACE(row.name);
        auto* control = Find<QWidget>(row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), row.geometry);
        // The cast gives null for the edit boxes, which have no caption, so their rows end after
        // the geometry.
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (!button)
            continue;
        EXPECT_EQ(button->text(), row.caption);
        // The pointer turns into true when the button is a tick box. The style keeps different
        // room for the caption of a tick box, beside its indicator, than for that of a push
        // button, so the kind decides which rectangle is asked for below.
        const bool tickBox = qobject_cast<QCheckBox*>(button);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(
            tickBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
        // The ampersand marks the access key and is not drawn as a character: "&Print" is measured
        // as "Print".
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        EXPECT_LE(button->fontMetrics().horizontalAdvance(shown), room.width()) << "caption cut off";
    }
    // A right-to-left layout puts the indicator at the right end of the control. CheckBox6 and
    // CheckBox7 are not in this list.
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Find<QCheckBox>(name)->layoutDirection(), Qt::RightToLeft) << "caption left of the box";
    }
}

TEST_F(OrderFormTest, ShownWherePrintAndCancelWouldBeOffTheScreenItIsMovedOntoIt) {
    const QRect area = order.screen()->availableGeometry();
    // The form is 445 high, so starting 300 above the bottom edge it reaches well past it. The
    // Cancel button, 406 down the form, would lie at least 100 pixels below the edge.
    order.move(200, area.bottom() - 300); // as the designed place is, on a small screen or at a large scale
    ShowActive(order);
    // Polled, because the move may come only once events have been processed after the form is
    // shown. The frame is compared, so the title bar has to be on the screen as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(order.frameGeometry()); }));
    EXPECT_EQ(order.x(), 200) << "moved no further than needed";
    // A control's geometry is relative to the form, so it is shifted by the form's own corner to
    // compare it with the screen area.
    EXPECT_TRUE(area.contains(Find<QWidget>("BitBtn2")->geometry().translated(order.geometry().topLeft())));
}

TEST_F(OrderFormTest, NoCaptionRunsIntoAnotherControl) {
    // Direct children only, which leaves out widgets that a control may hold inside itself.
    const QList<QWidget*> controls = order.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // 16 labels, 11 edit boxes, 7 tick boxes and 2 buttons. The count keeps the loops from passing
    // on an empty list, and has to change when a control is added or removed.
    ASSERT_EQ(controls.size(), 36);
    for (QWidget* a : controls) {
        EXPECT_TRUE(order.rect().contains(a->geometry())) << a->objectName().toStdString() << " leaves the form";
        // Comparing the two pointers takes each pair once and skips a control paired with itself,
        // which would overlap.
        for (QWidget* b : controls)
            if (a < b) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " overlaps " << b->objectName().toStdString();
            }
    }
}

TEST_F(OrderFormTest, TabVisitsTheControlsInKeyboardOrder) {
    ShowActive(order);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Edit1") << "the focus starts where the keyboard order does";
    // The list starts and ends with Edit1, so its 21 names stand for 20 presses of Tab and show
    // that the order wraps round.
    const QStringList expected = {"Edit1",     "Edit2",     "Edit3",   "Edit4",   "Edit5",     "Edit6",     "Edit7",
                                  "Edit8",     "Edit9",     "Edit10",  "Edit11",  "CheckBox1", "CheckBox2", "CheckBox3",
                                  "CheckBox4", "CheckBox5", "BitBtn1", "BitBtn2", "CheckBox6", "CheckBox7", "Edit1"};
    Edit(1)->setFocus(Qt::TabFocusReason);
    QStringList visited = {QApplication::focusWidget()->objectName()};
    // Tabbing out of the empty Edit9 on the way reports that '' is not a valid integer value. That
    // goes to the scripted dialogs and is not compared here.
    dialogs.Clear();
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, expected);
}

struct PriceCase {
    QString typed;
    QString value;  // Edit10 afterwards
    QString report; // the error report shown, if any
};

// A copy costs 20 dollars or 15 pounds, so 3 copies give 60 and 45. The accepted counts run from
// -2147483648 to 2147483647; one more is refused like text that is not a number, and a refused
// count leaves Edit10 as it was.
TEST_F(OrderFormTest, LeavingTheCopiesWorksOutTheValue) {
    const QString before = QStringLiteral("before");
    const PriceCase cases[] = {
        {"3", QStringLiteral("  $ 60 ( \u00a3 45 )"), ""},
        {"-2", QStringLiteral("  $ -40 ( \u00a3 -30 )"), ""},
        {"0", QStringLiteral("  $ 0 ( \u00a3 0 )"), ""},
        // 32-bit products would wrap to a negative price here.
        {"2147483647", QStringLiteral("  $ 42949672940 ( \u00a3 32212254705 )"), ""},
        {"-2147483648", QStringLiteral("  $ -42949672960 ( \u00a3 -32212254720 )"), ""},
        {"", before, "'' is not a valid integer value."},
        {"abc", before, "'abc' is not a valid integer value."},
        {"2147483648", before, "'2147483648' is not a valid integer value."},
    };
    ShowActive(order);
    for (const PriceCase& row : cases) {
        SCOPED_TRACE(row.typed.toStdString());
        // Set again for each row, so that a value left by the row before cannot pass for this
        // one's, and a refused count can be seen to leave the box alone.
        Edit(10)->setText(before);
        dialogs.Clear();
        LeaveEdit9With(row.typed);
        EXPECT_EQ(Edit(10)->text(), row.value);
        if (row.report.isEmpty())
            EXPECT_TRUE(dialogs.shown.empty());
        else
            EXPECT_EQ(dialogs.shown, (std::vector<Shown>{{"report", row.report}}));
    }
}

// An access key presses the button without a mouse click, while the focus is still in Edit9. The
// count typed there has to be priced before the confirmation appears: 5 copies give 100 and 75.
TEST_F(OrderFormTest, PrintByItsAccessKeyPricesTheCopiesStillBeingTyped) {
    const struct {
        const char* typed;
        QString value;
        std::vector<Shown> shown;
    } cases[] = {
        {"5", QStringLiteral("  $ 100 ( \u00a3 75 )"), {{"confirmation", kConfirm}}},
        // As with a click on Print, a count that is not a number is reported and nothing is printed.
        {"abc", QStringLiteral("  $ 60 ( \u00a3 45 )"), {{"report", "'abc' is not a valid integer value."}}},
    };
    ShowActive(order);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        // Gives each row the same start, a value of 60 and 45 for 3 copies. The "abc" row expects
        // to find exactly that afterwards, since its count is refused.
        LeaveEdit9With(QStringLiteral("3"));
        dialogs.Clear();
        // No ends the order at the confirmation, so the first row needs no printer. In the second
        // row the report comes instead of the question.
        dialogs.confirmations = {Answer::No};
        Edit(9)->setFocus(Qt::MouseFocusReason);
        Edit(9)->clear();
        QTest::keyClicks(Edit(9), QString::fromLatin1(row.typed));
        QTest::keyClick(&order, Qt::Key_P, Qt::AltModifier);
        // The dialog may come only after further events, so the test waits for the number of
        // entries first and compares their contents afterwards.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs.shown.size() == row.shown.size(); }));
        EXPECT_EQ(dialogs.shown, row.shown);
        EXPECT_EQ(Edit(10)->text(), row.value);
    }
}

TEST_F(OrderFormTest, ShowingTheFormBringsItBackWhenMinimisedAndFillsInTheDate) {
    if (test::RunsOnWindows())
        GTEST_SKIP() << "under Wine the date is not filled in again when the minimised form is shown; this wants a "
                        "Windows form of the test or a mend";
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    QWidget groups;
    activation.Track(&groups, [] {});
    // Window states are flags that can be combined. Showing the form must drop the minimised flag
    // and keep the maximised one, so the third row ends maximised and not at the normal size.
    const struct {
        const char* how;
        Qt::WindowStates before, after;
    } rows[] = {
        {"hidden", Qt::WindowNoState, Qt::WindowNoState},
        {"minimised", Qt::WindowMinimized, Qt::WindowNoState},
        {"maximised, then minimised", Qt::WindowMaximized | Qt::WindowMinimized, Qt::WindowMaximized},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        order.hide();
        order.setWindowState(row.before);
        // The first row stays hidden. The minimised rows are shown, so that for them ShowForm
        // meets a form that is visible but minimised.
        if (row.before & Qt::WindowMinimized)
            order.show();
        // Activating another window first means that ShowForm has to win the activation back. The
        // text put in Edit8 next then shows whether the date was really written again.
        ShowActive(groups);
        Edit(8)->setText(QStringLiteral("typed over"));
        order.ShowForm();
        EXPECT_TRUE(order.isVisible());
        // The active flag is masked out because it depends on when the window manager hands over
        // the activation, which is waited for on the next line.
        EXPECT_EQ(order.windowState() & ~Qt::WindowActive, row.after);
        EXPECT_TRUE(QTest::qWaitFor([&] { return order.isActiveWindow(); }));
        EXPECT_EQ(Edit(8)->text(), today);
    }
}

// Going to another window takes the focus from Edit9 as well, but it must not count as leaving the
// box: "abc" is neither priced nor reported.
TEST_F(OrderFormTest, LeavingTheFormItselfWorksOutNothing) {
    ShowActive(order);
    Edit(9)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(Edit(9), QStringLiteral("abc"));
    QWidget other;
    ShowActive(other);
    EXPECT_TRUE(Edit(10)->text().isEmpty());
    EXPECT_TRUE(dialogs.shown.empty()) << "nothing to report until the focus moves within the form";
}

TEST_F(OrderFormTest, EveryActivationFillsInTodaysDate) {
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // Guards the comparisons below, which would also pass on a blank Edit8 if the date came out
    // empty.
    ASSERT_FALSE(today.isEmpty());
    ShowActive(order);
    EXPECT_EQ(Edit(8)->text(), today);

    // Overwrites the date so that the second activation has something to put right. The groups
    // window is there only to take the activation away, hence its empty callback.
    Edit(8)->setText(QStringLiteral("typed over"));
    QWidget groups;
    activation.Track(&groups, [] {});
    ShowActive(groups);
    ShowActive(order);
    EXPECT_EQ(Edit(8)->text(), today);
}

// Cancel hides the form without resetting it, so the same text is there when it is shown again.
TEST_F(OrderFormTest, CancelHidesAndKeepsWhatWasTyped) {
    ShowActive(order);
    Edit(1)->setText(QStringLiteral("Ada Lovelace"));
    QTest::mouseClick(Find<QPushButton>("BitBtn2"), Qt::LeftButton);
    EXPECT_FALSE(order.isVisible());
    ShowActive(order);
    EXPECT_EQ(Edit(1)->text(), QStringLiteral("Ada Lovelace"));
    EXPECT_TRUE(dialogs.shown.empty());
}

// A row of the cases that stop before printing. An empty print means that the order ends at the
// confirmation and the print dialog must not appear.
struct StopCase {
    const char* what;
    Answer confirmation;
    std::optional<bool> print; // the print dialog's answer, when it is shown
};

// Closing the confirmation without an answer leads on to the print dialog just as Yes does; No
// alone stops there. In each case the form has to stay visible with its colours untouched.
TEST_F(OrderFormTest, NoOrCancelledPrintDialogPrintsNothing) {
    const StopCase cases[] = {
        {"No to the confirmation", Answer::No, std::nullopt},
        {"Yes, then the print dialog cancelled", Answer::Yes, false},
        {"confirmation closed, then the print dialog cancelled", Answer::Closed, false},
    };
    ShowActive(order);
    const QColor colour = FormColour();
    // Printing turns the form white, so on a form that was white from the start the colour check
    // below could not tell whether anything had changed.
    ASSERT_NE(colour, QColor(Qt::white));
    const bool boxFilled = Find<QCheckBox>("CheckBox1")->autoFillBackground();
    for (const StopCase& row : cases) {
        SCOPED_TRACE(row.what);
        dialogs.Clear();
        dialogs.confirmations = {row.confirmation};
        if (row.print)
            dialogs.prints = {*row.print};
        bool prepared = false;
        // The hook stands for the step where a printer is set up. Here it only notes that it was
        // called, which must not happen when the order is stopped.
        dialogs.preparePrinter = [&](QPrinter&) { prepared = true; };
        QTest::mouseClick(Find<QPushButton>("BitBtn1"), Qt::LeftButton);

        std::vector<Shown> expected = {{"confirmation", kConfirm}};
        if (row.print)
            expected.push_back({"print", QString()});
        EXPECT_EQ(dialogs.shown, expected);
        EXPECT_FALSE(prepared);
        EXPECT_TRUE(order.isVisible());
        EXPECT_EQ(FormColour(), colour);
        EXPECT_EQ(Find<QCheckBox>("CheckBox1")->autoFillBackground(), boxFilled);
    }
}

// Output of one of poppler's tools; empty when it could not run.
constexpr const char* kPopplerIsLinux =
    "the PDF is read back with poppler's tools, Linux programs; tests/windows/print.sh prints the form under Wine";
// Gives back standard output only. A tool that does not start, takes longer than 30 seconds or
// ends with a code other than 0 yields an empty string, so callers find out from the checks on the
// text or on the files written.
QString Poppler(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class OrderPrintTest : public OrderFormTest {
protected:
    test::TempDir folder;
    // Built from folder, which therefore has to be declared before it. Tests may put another path
    // here before they call PrintToPdf.
    QString pdf = QString::fromStdString((folder.path() / "order.pdf").string());
    static constexpr double kMarginMm = 10.0;

    // Queues the answer to the confirmation and an accepted print dialog, installs the hook that
    // points the printer at the PDF file, then clicks Print. The form has to be shown beforehand.
    // The result is left to the caller to check, as some tests expect the print to fail.
    void PrintToPdf(Answer confirmation, const QPageSize& paper = QPageSize(QPageSize::A4)) {
        dialogs.confirmations = {confirmation};
        dialogs.prints = {true};
        // The hook stays in dialogs after this function returns, so paper, which may refer to a
        // temporary, is captured by value. The path is read through this when the hook runs.
        dialogs.preparePrinter = [this, paper](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait,
                                              QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                              QPageLayout::Millimeter));
        };
        QTest::mouseClick(Find<QPushButton>("BitBtn1"), Qt::LeftButton);
    }
};

TEST_F(OrderPrintTest, PrintsTheFormOnOnePageAtItsSizeOnScreen) {
    if (test::RunsOnWindows())
        GTEST_SKIP() << kPopplerIsLinux;
    ShowActive(order);
    Edit(1)->setText(QStringLiteral("Ada Lovelace"));
    LeaveEdit9With(QStringLiteral("3"));
    dialogs.Clear();
    PrintToPdf(Answer::Yes);

    EXPECT_EQ(dialogs.shown,
              (std::vector<Shown>{{"confirmation", kConfirm}, {"print", QString()}, {"plain", kThanks}}));
    EXPECT_FALSE(order.isVisible());
    ASSERT_TRUE(QFile::exists(pdf));

    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo (poppler-utils) is needed";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();

    // pdfimages -list: page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    const QStringList rows = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split('\n');
    // Two heading lines come before the first image, so rows[2] describes it. The newline at the
    // end of the output adds an empty fourth entry, which is why exactly 4 entries mean one image.
    ASSERT_GE(rows.size(), 3);
    const QStringList image = rows[2].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(image.size(), 14) << rows[2].toStdString();
    EXPECT_EQ(rows.size(), 4) << "one image, and no mask: " << rows.join('\n').toStdString();
    EXPECT_EQ(image[2], QStringLiteral("image"));
    EXPECT_NE(image[8], QStringLiteral("jpeg")) << "the image must be stored losslessly";
    const double mmPerInch = 25.4;
    // Pixels divided by pixels per inch give inches. The same sum on the form's side, at 96 dots
    // per inch, makes its 371 by 445 pixels about 98 by 118 mm, which fits on A4 inside the
    // margins.
    const double widthMm = image[3].toDouble() / image[12].toDouble() * mmPerInch;
    const double heightMm = image[4].toDouble() / image[13].toDouble() * mmPerInch;
    EXPECT_NEAR(widthMm, order.width() * mmPerInch / order.logicalDpiX(), 1.0);
    EXPECT_NEAR(heightMm, order.height() * mmPerInch / order.logicalDpiY(), 1.0);

    // Where it sits: pdftohtml gives the image's box in points from the page's top-left.
    const QString xml = Poppler(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-stdout"),
                                                              QStringLiteral("-zoom"), QStringLiteral("1"), pdf});
    const auto box =
        QRegularExpression(QStringLiteral("<image top=\"(\\d+)\" left=\"(\\d+)\" width=\"(\\d+)\"")).match(xml);
    ASSERT_TRUE(box.hasMatch()) << xml.toStdString();
    // A point is 1/72 inch, about 0.35 mm, so the margin of 10 mm shows up as roughly 28 points in
    // the whole numbers matched above.
    const double mmPerPoint = mmPerInch / 72;
    EXPECT_NEAR(box.captured(1).toDouble() * mmPerPoint, kMarginMm, 1.0);
    EXPECT_NEAR(box.captured(2).toDouble() * mmPerPoint, kMarginMm, 1.0);
    EXPECT_NEAR(box.captured(3).toDouble() * mmPerPoint, widthMm, 1.0);

    // The picture on paper is the form as it looks now, pixel for pixel, but for the Print button that had the
    // focus while it was taken.
    const QString prefix = QString::fromStdString((folder.path() / "printed").string());
    // Called for the file it writes and not for its output: the tool adds the image number to the
    // prefix, so the first one is printed-000.png.
    Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix});
    const QImage printed = QImage(prefix + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
    // The form is hidden by now, but grab still renders it. It also keeps its white colours after
    // printing, which makes this a fair picture to compare. Both images are brought to one format
    // so that equal colours give equal pixel values.
    const QImage form = order.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(printed.isNull());
    ASSERT_EQ(printed.size(), form.size());
    // The button's rectangle is left out of the count, because its focus mark may be drawn in one
    // picture and not in the other.
    const QRect focused = Find<QWidget>("BitBtn1")->geometry();
    int differing = 0;
    for (int y = 0; y < form.height(); ++y)
        for (int x = 0; x < form.width(); ++x)
            if (!focused.contains(x, y) && printed.pixel(x, y) != form.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0) << "pixels of the printed image differ from the form";
    // Paper white behind the form, the tick boxes and the edit boxes.
    const QRect empty = Find<QWidget>("Edit2")->geometry();
    EXPECT_EQ(printed.pixel(empty.center()), qRgb(255, 255, 255));
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6"}) {
        SCOPED_TRACE(name);
        const QRect box = Find<QWidget>(name)->geometry();
        // The first point lies on the form just outside the tick box and the second on the top row
        // of the box itself, so a ground that differs between the two is noticed.
        EXPECT_EQ(printed.pixel(box.left() - 1, box.top() + 1), qRgb(255, 255, 255));
        EXPECT_EQ(printed.pixel(box.left() + 1, box.top()), qRgb(255, 255, 255));
    }
}

TEST_F(OrderPrintTest, UnderADarkThemeTheOrderPrintsInBlackOnWhite) {
    if (test::RunsOnWindows())
        GTEST_SKIP() << kPopplerIsLinux;
    // The form was built by the fixture before this theme, so it has to follow a change of theme
    // while it exists.
    test::DarkTheme dark;
    ShowActive(order);
    auto* address = Find<QLabel>("Label16");
    EXPECT_GE(test::TextContrast(*address, QPalette::WindowText), 4.5) << "the address on screen";
    // Wide letters put plenty of ink in Edit1 for the darkness check. CheckBox3 is ticked, while
    // CheckBox2 and CheckBox6 stay empty for the check of the indicators.
    Edit(1)->setText(QStringLiteral("WWWWWWWW"));
    Find<QCheckBox>("CheckBox3")->setChecked(true);
    PrintToPdf(Answer::Yes);
    ASSERT_FALSE(order.isVisible());

    const QString prefix = QString::fromStdString((folder.path() / "dark").string());
    Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix});
    const QImage printed = QImage(prefix + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
    // With equal sizes one image pixel is one form pixel, so the controls' rectangles can be used
    // on the image as they are.
    ASSERT_EQ(printed.size(), order.size());
    // The darkest and the lightest pixel within a control's rectangle on paper.
    const auto range = [&](const QRect& area) {
        // Each starts at the opposite end of the scale, so the first pixel read replaces both. The
        // loops include bottom() and right(), which QRect counts as part of the rectangle.
        int darkest = 255, lightest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int lightness = QColor(printed.pixel(x, y)).lightness();
                darkest = std::min(darkest, lightness);
                lightest = std::max(lightest, lightness);
            }
        return std::pair(darkest, lightest);
    };
    for (const char* name : {"Edit1", "Label1", "Label16", "Label15", "CheckBox2", "CheckBox3", "CheckBox6"}) {
        SCOPED_TRACE(name);
        const auto [darkest, lightest] = range(Find<QWidget>(name)->geometry());
        // Lightness runs from 0 to 255. Smoothed letters may not reach pure black, so 64 is
        // allowed for the ink, while the paper has to reach 255 somewhere in each control.
        EXPECT_LE(darkest, 64) << "black ink";
        EXPECT_EQ(lightest, 255) << "white paper";
    }
    EXPECT_EQ(printed.pixel(Find<QWidget>("Edit2")->geometry().center()), qRgb(255, 255, 255));
    // An empty tick box is a white square on paper, not a black one.
    for (const char* name : {"CheckBox2", "CheckBox6"}) {
        SCOPED_TRACE(name);
        auto* box = Find<QCheckBox>(name);
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        // The style gives the indicator relative to the tick box, so the box's own corner is added
        // to find its centre on the image.
        EXPECT_GE(QColor(printed.pixel(box->geometry().topLeft() + indicator.center())).lightness(), 240);
    }
}

// Printing leaves the form in its paper colours, and showing it again fills in the date without
// bringing the old colours back. No poppler tool is needed, so this test is not skipped on
// Windows.
TEST_F(OrderPrintTest, PrintedFormStaysWhiteAndKeepsItsFields) {
    ShowActive(order);
    Edit(1)->setText(QStringLiteral("Ada Lovelace"));
    PrintToPdf(Answer::Closed); // a confirmation closed without an answer goes on
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(order.isVisible());

    QWidget groups;
    activation.Track(&groups, [] {});
    // Takes the activation away, so that showing the order form again counts as a new one and
    // writes the date over the typed text.
    ShowActive(groups);
    Edit(8)->setText(QStringLiteral("typed over"));
    ShowActive(order);
    EXPECT_EQ(Edit(1)->text(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(Edit(8)->text(), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(FormColour(), QColor(Qt::white));
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Edit(n)->palette().color(QPalette::Base), QColor(Qt::white));
    }
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        auto* box = Find<QCheckBox>(QStringLiteral("CheckBox%1").arg(n).toLatin1().constData());
        EXPECT_TRUE(box->autoFillBackground());
        // A widget chooses which palette role paints its ground, so the colour is asked for by
        // that role and not by a fixed one.
        EXPECT_EQ(box->palette().color(box->backgroundRole()), QColor(Qt::white));
    }
}

TEST_F(OrderPrintTest, PaperSmallerThanTheFormGetsItWholeOnOnePage) {
    if (test::RunsOnWindows())
        GTEST_SKIP() << kPopplerIsLinux;
    ShowActive(order);
    // Margins of 10 mm leave 60 by 40 mm of the card, less than the form's size on screen at
    // ordinary resolutions, so it has to be scaled down.
    const QPageSize card(QSizeF(80, 60), QPageSize::Millimeter, QStringLiteral("card"));
    PrintToPdf(Answer::Yes, card);
    EXPECT_FALSE(order.isVisible());

    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    const QString xml = Poppler(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-stdout"),
                                                              QStringLiteral("-zoom"), QStringLiteral("1"), pdf});
    const auto box = QRegularExpression(QStringLiteral("<image top=\"(\\d+)\" left=\"(\\d+)\" width=\"(\\d+)\" "
                                                       "height=\"(\\d+)\""))
                         .match(xml);
    ASSERT_TRUE(box.hasMatch()) << xml.toStdString();
    const double mmPerPoint = 25.4 / 72;
    const double top = box.captured(1).toDouble() * mmPerPoint, left = box.captured(2).toDouble() * mmPerPoint;
    const double width = box.captured(3).toDouble() * mmPerPoint, height = box.captured(4).toDouble() * mmPerPoint;
    EXPECT_NEAR(top, kMarginMm, 1.0);
    EXPECT_NEAR(left, kMarginMm, 1.0);
    EXPECT_LE(left + width, 80 - kMarginMm + 1.0);
    // The height is what limits the scale. At 40 mm high the form is about 371 / 445 * 40 = 33 mm
    // wide, well within the 60 mm there are, so the bottom is expected at 50 mm.
    EXPECT_NEAR(top + height, 60 - kMarginMm, 1.0) << "as large as the page's printable height allows";
    // Across and down must be scaled alike, keeping the ratio of about 0.83. The tolerance is for
    // the whole points that the tool reports.
    EXPECT_NEAR(width / height, double(order.width()) / order.height(), 0.02);
}

TEST_F(OrderPrintTest, AFileThatCannotBeWrittenIsReportedAndTheFormStays) {
    if (test::RunsOnWindows())
        GTEST_SKIP() << "/dev/full, where every write fails, is a Linux device";
    const struct {
        const char* what;
        QString file;
    } rows[] = {
        {"every write fails", QStringLiteral("/dev/full")},
        {"a folder", QString::fromStdString(folder.path().string())},
    };
    ShowActive(order);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        dialogs.Clear();
        // Takes the place of the fixture's path for this row; the hook picks it up when Print is
        // clicked. A failed print leaves the form open, so the next row can click Print again.
        pdf = row.file;
        PrintToPdf(Answer::Yes);
        // The confirmation, the print dialog and then one message. It has to be exactly three, and
        // the assertion also guards the index 2 used below.
        ASSERT_EQ(dialogs.shown.size(), 3u);
        EXPECT_EQ(dialogs.shown[2].kind, QStringLiteral("report"));
        // Only the start is compared, up to the bracket, because the reason that follows can
        // differ between systems.
        EXPECT_TRUE(dialogs.shown[2].text.startsWith(
            QStringLiteral("The order form could not be printed: %1 could not be written (").arg(row.file)))
            << dialogs.shown[2].text.toStdString();
        EXPECT_TRUE(order.isVisible()) << "no thanks for an order that was not printed";
    }
    // A print that put an ordinary file in the place of the device would make isFile true.
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile()) << "the device is left as it was";
}

TEST_F(OrderPrintTest, PrinterThatCannotStartIsReportedAndTheFormStays) {
    // The parent folder is never created, so the output file cannot be opened. Here the failure
    // comes at the start of the print and not during the writing.
    pdf = QString::fromStdString((folder.path() / "no such folder" / "order.pdf").string());
    ShowActive(order);
    PrintToPdf(Answer::Yes);
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2].kind, QStringLiteral("report"));
    // Just the common beginning of the message is checked, without the path or a reason, unlike in
    // the test of files that cannot be written.
    EXPECT_TRUE(dialogs.shown[2].text.startsWith(QStringLiteral("The order form could not be printed")));
    EXPECT_TRUE(order.isVisible()) << "a failed print is not taken as an order sent";
}

} // namespace
} // namespace runbolt
