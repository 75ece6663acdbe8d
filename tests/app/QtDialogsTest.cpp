// SPDX-License-Identifier: GPL-3.0-or-later
// The real dialogs, driven offscreen: titles, icons, buttons, Enter, Escape, the close box and the text entry.
#include "app/QtDialogs.h"
#include "ModalDriver.h"
#include "TestPlatform.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace runbolt;
using runbolt::test::ModalDriver;

namespace runbolt {
// googletest finds this by argument-dependent lookup, so it has to live in Answer's own namespace
// and not in the unnamed one below. With it a failed comparison prints a word; a value other than
// Yes or No prints as Closed.
void PrintTo(Answer answer, std::ostream* out) {
    *out << (answer == Answer::Yes ? "Yes" : answer == Answer::No ? "No" : "Closed");
}
} // namespace runbolt

namespace {

// Keys go where the user's typing would: the focused control, else the dialog itself.
void Press(QDialog& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // focusWidget() is null while no child holds the focus, and the dialog then takes the key
    // itself. A key the focused child ignores, such as Return in a line edit, travels up to the
    // dialog, where it works the default button.
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, key, modifiers);
}

// The texts keep their mnemonic marks, so a button shown as Yes with its Y underlined is listed as
// "&Yes". Tests compare the whole list, so an extra button or another order fails too.
QStringList Captions(const QMessageBox& box) {
    QStringList captions;
    for (QAbstractButton* button : box.buttons())
        captions << button->text();
    return captions;
}

// The match is on the exact text, mnemonic mark included: "&Yes" finds the button, "Yes" does not.
// The search goes through nested children, since buttons sit inside a button box, and gives null
// when no caption matches.
QPushButton* ButtonCaptioned(QWidget& dialog, const QString& caption) {
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    return nullptr;
}

// What a message box looked like when it was shown.
struct Seen {
    // Plain values and no pointers into the box: the checks run after the modal call has returned,
    // when the box may no longer exist.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QStringList captions;
    QString defaultCaption, escapeCaption;
    bool modal = false;
};

// Has to run before the key or click that ends the box. A dialog of another class is reported with
// ADD_FAILURE, because ASSERT_ macros cannot be used in a function that returns a value; the
// defaults returned then fail the caller's checks as well.
Seen Look(QDialog& dialog) {
    Seen seen;
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (box == nullptr) {
        ADD_FAILURE() << "the dialog is not a message box";
        return seen;
    }
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.format = box->textFormat();
    seen.captions = Captions(*box);
    // A box without a default or escape button gives an empty caption, so the caller sees a failed
    // comparison instead of a crash on a null pointer.
    seen.defaultCaption = box->defaultButton() ? box->defaultButton()->text() : QString();
    seen.escapeCaption = box->escapeButton() ? box->escapeButton()->text() : QString();
    seen.modal = box->isModal();
    return seen;
}

} // namespace

// Every kind is opened twice, once per key, with a new driver each time because a driver acts on
// one dialog and then stops polling.
TEST(QtDialogs, EachOkMessageHasItsTitleAndIconAndClosesOnEnterAndOnEscape) {
    QtDialogs dialogs;
    const struct {
        const char* kind;
        std::function<void(const QString&)> show;
        const char* title;
        QMessageBox::Icon icon;
    } kinds[] = {
        {"plain", [&](const QString& t) { dialogs.Plain(nullptr, t); }, "Runbolt", QMessageBox::NoIcon},
        {"information", [&](const QString& t) { dialogs.Information(nullptr, t); }, "Information",
         QMessageBox::Information},
        {"error", [&](const QString& t) { dialogs.Error(nullptr, t); }, "Error", QMessageBox::Critical},
        {"report", [&](const QString& t) { dialogs.Report(nullptr, t); }, "Runbolt", QMessageBox::Critical},
    };
    for (const auto& kind : kinds) {
        // With OK as the sole button, it has to serve as both default and escape button, so either
        // key ends the box.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(kind.kind) + (key == Qt::Key_Return ? " / Enter" : " / Escape"));
            Seen seen;
            // The driver has to exist before the box opens: show blocks in the box's own event
            // loop, and the driver's timer fires inside that loop to look at the box and then end
            // it.
            ModalDriver driver([&](QDialog& dialog) {
                seen = Look(dialog);
                Press(dialog, key);
            });
            kind.show(QStringLiteral("There are no groups to show !"));
            // Had the driver not met a dialog, seen would hold just its defaults, so stopping here
            // keeps the checks below from failing for a misleading reason.
            ASSERT_TRUE(driver.Acted());
            EXPECT_EQ(seen.title, kind.title);
            EXPECT_EQ(seen.text, "There are no groups to show !");
            EXPECT_EQ(seen.icon, kind.icon);
            EXPECT_EQ(seen.captions, QStringList{"OK"});
            EXPECT_EQ(seen.defaultCaption, "OK");
            EXPECT_EQ(seen.escapeCaption, "OK");
            EXPECT_TRUE(seen.modal);
            // The box must have left the modal stack by the time the call returns; otherwise the
            // next pass's driver could pick up this old box instead of the new one.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
}

TEST(QtDialogs, ConfirmationAnswersYesNoOrClosedByHowItWasEnded) {
    // Escape and the close box are separate rows because they must differ: Escape counts as
    // pressing No, while closing the window gives Closed. The Alt rows depend on the mnemonics in
    // "&Yes" and "&No".
    const struct {
        const char* how;
        std::function<void(QDialog&)> end;
        Answer answer;
    } rows[] = {
        {"Enter", [](QDialog& d) { Press(d, Qt::Key_Return); }, Answer::Yes},
        {"Escape", [](QDialog& d) { Press(d, Qt::Key_Escape); }, Answer::No},
        {"Alt+Y", [](QDialog& d) { Press(d, Qt::Key_Y, Qt::AltModifier); }, Answer::Yes},
        {"Alt+N", [](QDialog& d) { Press(d, Qt::Key_N, Qt::AltModifier); }, Answer::No},
        {"click Yes", [](QDialog& d) { QTest::mouseClick(ButtonCaptioned(d, "&Yes"), Qt::LeftButton); }, Answer::Yes},
        {"click No", [](QDialog& d) { QTest::mouseClick(ButtonCaptioned(d, "&No"), Qt::LeftButton); }, Answer::No},
        {"close box", [](QDialog& d) { d.close(); }, Answer::Closed},
    };
    QtDialogs dialogs;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        Seen seen;
        // Look comes first, since row.end finishes the box. Both captured references stay valid,
        // as the lambda runs while Confirmation is still blocking in this same pass.
        ModalDriver driver([&](QDialog& dialog) {
            seen = Look(dialog);
            row.end(dialog);
        });
        const Answer answer = dialogs.Confirmation(nullptr, QStringLiteral("Are you happy with these settings ?"));
        ASSERT_TRUE(driver.Acted());
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(seen.title, "Confirm");
        EXPECT_EQ(seen.text, "Are you happy with these settings ?");
        EXPECT_EQ(seen.icon, QMessageBox::Question);
        EXPECT_EQ(seen.captions, (QStringList{"&Yes", "&No"}));
        EXPECT_EQ(seen.defaultCaption, "&Yes");
        EXPECT_EQ(seen.escapeCaption, "&No");
    }
}

TEST(QtDialogs, MessagesShowMarkupAsTypedAndSitInTheMiddleOfTheScreen) {
    // A window off to one side is active, as the Groups window is when it asks.
    QWidget owner;
    // The window's centre is near (109, 84), so a box centred on the active window instead of the
    // screen would land far from the point expected below.
    owner.setGeometry(10, 10, 200, 150);
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));

    QtDialogs dialogs;
    Seen seen;
    QPoint centre;
    ModalDriver driver([&](QDialog& dialog) {
        seen = Look(dialog);
        // Taken while the box is open, and with the window frame included, so a title bar counts
        // towards the centre.
        centre = dialog.frameGeometry().center();
        Press(dialog, Qt::Key_Return);
    });
    dialogs.Information(nullptr, QStringLiteral("<b>Games</b> has been deleted sucessfully"));
    ASSERT_TRUE(driver.Acted());
    // Under automatic format detection the <b> tags would vanish and the name turn bold; plain
    // text shows a group name with such characters as it was typed.
    EXPECT_EQ(seen.format, Qt::PlainText);
    const QPoint screenCentre = owner.screen()->availableGeometry().center();
    // manhattanLength() adds the horizontal and vertical offsets, which leaves room for rounding:
    // 2 off each way gives 4 and passes, 3 and 2 give 5 and fail.
    EXPECT_LE((centre - screenCentre).manhattanLength(), 4) << centre.x() << "," << centre.y();
}

TEST(QtDialogs, InputQueryIsPrefilledAllSelectedAndTakesWhatIsTyped) {
    QtDialogs dialogs;
    QString title, prompt, prefilled, selected;
    bool okIsDefault = false;
    ModalDriver driver([&](QDialog& dialog) {
        title = dialog.windowTitle();
        // The texts of all labels are joined, so the comparison with "New Name" also fails if
        // another label in the dialog carries text.
        for (auto* label : dialog.findChildren<QLabel*>())
            prompt += label->text();
        auto* edit = dialog.findChild<QLineEdit*>();
        // A failed ASSERT here leaves just the lambda, not the test. The dialog then stays open
        // until the driver's watchdog rejects it, and Acted() is still true because it is set
        // before the lambda runs.
        ASSERT_NE(edit, nullptr);
        prefilled = edit->text();
        selected = edit->selectedText();
        QPushButton* ok = ButtonCaptioned(dialog, "OK");
        okIsDefault = ok && ok->isDefault();
        ASSERT_EQ(dialog.focusWidget(), edit);
        // End drops the selection and puts the cursor after "Games". Without it the first typed
        // character would replace the prefilled name, and the answer would be 300 characters
        // instead of 305.
        Press(dialog, Qt::Key_End);
        QTest::keyClicks(edit, QString(300, QLatin1Char('x')));
        Press(dialog, Qt::Key_Return);
    });
    const auto answer = dialogs.InputQuery(nullptr, QStringLiteral("Rename Group"), QStringLiteral("New Name"),
                                           QStringLiteral("Games"));
    ASSERT_TRUE(driver.Acted());
    EXPECT_EQ(title, "Rename Group");
    EXPECT_EQ(prompt, "New Name");
    EXPECT_EQ(prefilled, "Games");
    EXPECT_EQ(selected, "Games");
    EXPECT_TRUE(okIsDefault);
    // A cancelled query gives no value, so this must stop the test before the answer is
    // dereferenced.
    ASSERT_TRUE(answer.has_value());
    // Whole: the rename that takes it says when it is too long, rather than the box cutting it.
    EXPECT_EQ(*answer, "Games" + QString(300, QLatin1Char('x')));
}

TEST(QtDialogs, InputQueryTakesAPastedNameWholeAndOnlyWholeCharacters) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    QtDialogs dialogs;
    ModalDriver driver([&](QDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // insert() replaces whatever is selected, so "Games" disappears and the box receives 20000
        // pairs plus one lone first half: 40001 units.
        edit->selectAll();
        // As a paste over the selection: 40000 units, over a box's usual limit, and half of a pair at the end.
        edit->insert(smile.repeated(20000) + smile.at(0));
        Press(dialog, Qt::Key_Return);
    });
    const auto answer =
        dialogs.InputQuery(nullptr, QStringLiteral("Rename Group"), QStringLiteral("New Name"), "Games");
    ASSERT_TRUE(driver.Acted());
    ASSERT_TRUE(answer.has_value());
    // 40000 units are expected back: the pairs all survive, past the line edit's default limit of
    // 32767, and the unpaired half at the end is dropped.
    EXPECT_EQ(*answer, smile.repeated(20000));
}

TEST(QtDialogs, InputQueryGivesTheTextOnlyWhenOkIsPressed) {
    // The answer is optional so that a cancelled query, std::nullopt, stays distinct from any
    // text, even text equal to the prefilled name.
    const struct {
        const char* how;
        std::function<void(QDialog&)> end;
        std::optional<QString> answer;
    } rows[] = {
        {"type over the selection, Enter",
         [](QDialog& d) {
             // The name starts out fully selected, so typing replaces it and the answer is
             // "Tools", not "GamesTools".
             QTest::keyClicks(d.focusWidget(), "Tools");
             Press(d, Qt::Key_Return);
         },
         QString("Tools")},
        {"click OK", [](QDialog& d) { QTest::mouseClick(ButtonCaptioned(d, "OK"), Qt::LeftButton); }, QString("Games")},
        {"type, then Escape",
         [](QDialog& d) {
             // The text is changed before cancelling to show that an edit already made is
             // discarded too, and that the old name does not come back as an answer.
             QTest::keyClicks(d.focusWidget(), "Tools");
             Press(d, Qt::Key_Escape);
         },
         std::nullopt},
        {"type, then click Cancel",
         [](QDialog& d) {
             QTest::keyClicks(d.focusWidget(), "Tools");
             QTest::mouseClick(ButtonCaptioned(d, "Cancel"), Qt::LeftButton);
         },
         std::nullopt},
        {"close box", [](QDialog& d) { d.close(); }, std::nullopt},
    };
    QtDialogs dialogs;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        // The row's action fits the driver's signature and is handed over directly; the driver
        // keeps its own copy, which leaves the table untouched.
        ModalDriver driver(row.end);
        const auto answer = dialogs.InputQuery(nullptr, QStringLiteral("Rename Group"), QStringLiteral("New Name"),
                                               QStringLiteral("Games"));
        ASSERT_TRUE(driver.Acted());
        EXPECT_EQ(answer, row.answer);
    }
}

TEST(QtDialogs, PrintIsFalseWhenTheDialogIsCancelledAndTrueWhenAccepted) {
    // Without a printer, Print throws on Windows instead of showing a dialog, so there would be
    // nothing for the driver to act on.
    if (test::RunsOnWindows() && QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP()
            << "Windows' print dialog needs a printer, and Wine has none (PrintWithoutAPrinter tests that case)";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QtDialogs dialogs;
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        // A new printer each time, so settings the cancelled pass may have left behind cannot
        // reach the accepted one. Its output goes to a file in the temporary folder, not to a real
        // print queue.
        QPrinter printer;
        printer.setOutputFileName(folder.filePath("order.pdf"));
        bool wasPrintDialog = false;
        QString pages;
        ModalDriver driver([&](QDialog& dialog) {
            wasPrintDialog = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
            // Pages count from 1, and the form is one page.
            const auto* from = dialog.findChild<QSpinBox*>(QStringLiteral("from"));
            // The spin boxes are looked up by the object names inside Qt's own print dialog. If
            // either is not found, pages stays empty and the comparison with "1-1 of 1-1" fails:
            // from 1 to 1, lowest 1, highest 1.
            const auto* to = dialog.findChild<QSpinBox*>(QStringLiteral("to"));
            if (from && to)
                pages = QStringLiteral("%1-%2 of %3-%4")
                            .arg(from->value())
                            .arg(to->value())
                            .arg(from->minimum())
                            .arg(to->maximum());
            // accept() ends the dialog without depending on which control has the focus or which
            // button is the default; the other pass takes the user's way out with Escape.
            if (accept)
                dialog.accept();
            else
                Press(dialog, Qt::Key_Escape);
        });
        EXPECT_EQ(dialogs.Print(nullptr, printer), accept);
        ASSERT_TRUE(driver.Acted());
        EXPECT_TRUE(wasPrintDialog);
        EXPECT_EQ(pages.toStdString(), "1-1 of 1-1");
    }
}

TEST(QtDialogs, EveryBoxIsOwnedByTheWindowItWasOpenedForAndStaysAboveIt) {
    QWidget window;
    window.resize(300, 200);
    // The window owns the button and deletes it. Passing the button, not the window, makes the
    // test show that the owner is worked out from the control.
    auto* button = new QPushButton(QStringLiteral("&Delete"), &window); // boxes are opened for a control's click
    window.show();
    // The window needs its native handle before the boxes open, as each box's transient parent is
    // compared with that handle below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QPrinter printer;
    printer.setOutputFileName(folder.filePath("order.pdf"));
    QtDialogs dialogs;
    const QString text = QStringLiteral("Games has been deleted sucessfully");
    const struct {
        const char* kind;
        std::function<void()> show;
    } kinds[] = {
        {"plain", [&] { dialogs.Plain(button, text); }},
        {"information", [&] { dialogs.Information(button, text); }},
        {"confirmation", [&] { dialogs.Confirmation(button, text); }},
        {"error", [&] { dialogs.Error(button, text); }},
        {"report", [&] { dialogs.Report(button, text, QStringLiteral("database or disk is full")); }},
        {"text entry", [&] { dialogs.InputQuery(button, "Rename Group", "New Name", "Games"); }},
        {"print", [&] { dialogs.Print(button, printer); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        // Windows' print dialog is its own, not a Qt dialog: tests/windows reads its owner from its window.
        if (QSysInfo::productType() == QLatin1String("windows") && std::string(kind.kind) == "print")
            continue;
        const QWidget* parent = nullptr;
        const QWindow* transientFor = nullptr;
        ModalDriver driver([&](QDialog& dialog) {
            parent = dialog.parentWidget();
            // parentWidget() is Qt's ownership, while the transient parent is what the window
            // system uses for stacking, so both are recorded. They are read while the box is open,
            // because a widget has no window handle until its native window is made.
            transientFor = dialog.windowHandle() != nullptr ? dialog.windowHandle()->transientParent() : nullptr;
            // done() ends any QDialog the same way, so a single action serves message boxes, the
            // text entry and the print dialog alike. What the calls answer is not checked here.
            dialog.done(QDialog::Rejected);
        });
        kind.show();
        ASSERT_TRUE(driver.Acted());
        EXPECT_EQ(parent, &window) << "owned by the control rather than its window, or by nothing";
        EXPECT_EQ(transientFor, window.windowHandle()) << "the platform does not keep the box above its window";
    }
}

// Where the box's text starts each of its lines after the first: the index of each line's first character.
QList<int> LineStarts(QTextEdit& text) {
    // Each newline starts a block, and a block's position counts the separators before it, so the
    // results are also indexes into the original message. For "ab\ncd" the blocks begin at 0 and 3
    // and the result is 3; wrapped lines add their start within the block.
    QList<int> starts;
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            if (block.position() + layout->lineAt(i).textStart() > 0)
                starts << block.position() + layout->lineAt(i).textStart();
    }
    return starts;
}

TEST(QtDialogs, AMessageWithALongNameWithoutSpacesWrapsKeepingItsTextExactly) {
    // 144 characters with nowhere to break by ordinary word wrapping; the path below has 222, but
    // can break after each "/".
    const QString longName = QString("Verylongname").repeated(12);
    const QString deepPath = QString("/folder").repeated(30) + "/registry.db";
    // Where the text may break besides its spaces: anywhere, only after a path's separators, or only where Unicode
    // lets a line break (spaces, and after a path's separators).
    enum class Breaks { Anywhere, AfterSeparators, BetweenWords };
    // The accented row repeats é followed by the combining accent U+0301, so a break at an
    // arbitrary index could part an accent from its letter.
    const struct {
        const char* what;
        QString text;
        Breaks breaks;
    } rows[] = {
        {"group name", "Are you sure you want to delete the group " + longName, Breaks::Anywhere},
        {"path with a long folder name",
         "Cannot open the group store \"/home/" + longName + "/.config/PLW/registry.db\": it is not a database",
         Breaks::Anywhere},
        {"path of short folder names", "Cannot open the group store \"" + deepPath + "\"", Breaks::AfterSeparators},
        {"short paths, one a line",
         "Cannot find the help file rbt95.html (looked in these folders:\n/work/wt/qa/build/share/runbolt\n"
         "/usr/local/share/runbolt/with/a/folder/deep/enough/to/be/longer/than/a/line/of/the/box)",
         Breaks::BetweenWords},
        {"accented name", "Rename " + QString::fromUtf8("\xc3\xa9\xcc\x81").repeated(150) + " to x ?",
         Breaks::Anywhere},
    };
    QtDialogs dialogs;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QString shown, boxText, read;
        QList<int> starts;
        bool fits = false, inside = false;
        ModalDriver driver([&](QDialog& dialog) {
            boxText = static_cast<QMessageBox&>(dialog).text();
            // The message is found by this object name, so renaming the widget in the dialog code
            // breaks the lookup here and in the scrolling test.
            auto* text = dialog.findChild<QTextEdit*>("MessageText");
            ASSERT_NE(text, nullptr);
            shown = text->toPlainText();
            // What a screen reader is given to read.
            if (QAccessibleInterface* access = QAccessible::queryAccessibleInterface(text))
                if (QAccessibleTextInterface* reading = access->textInterface())
                    read = reading->text(0, reading->characterCount());
            // Line starts and widths come from the live layout, so they have to be read before
            // Escape closes the box.
            starts = LineStarts(*text);
            // No line is wider than the text's box, and the text's box lies inside the message box.
            fits = text->document()->idealWidth() <= text->viewport()->width();
            inside = dialog.rect().contains(QRect(text->mapTo(&dialog, QPoint(0, 0)), text->size()));
            Press(dialog, Qt::Key_Escape);
        });
        dialogs.Confirmation(nullptr, row.text);
        ASSERT_TRUE(driver.Acted());
        // The message itself, not a character added: a screen reader and a copy get the message.
        EXPECT_EQ(shown, row.text);
        EXPECT_EQ(boxText, row.text);
        EXPECT_EQ(read, row.text);
        EXPECT_TRUE(fits);
        EXPECT_TRUE(inside);
        // Without a wrapped line the loop below would have nothing to check and the row would pass
        // without testing anything.
        ASSERT_FALSE(starts.isEmpty()) << "the message fits one line";
        int afterSpace = 0, afterSeparator = 0, elsewhere = 0;
        // LineStarts leaves out index 0, so start - 1 is valid here; start - 2 needs the guard
        // used below.
        for (int start : starts) {
            const QChar before = row.text.at(start - 1);
            // No line begins with an accent parted from its letter, nor inside a path just after its first "/".
            EXPECT_NE(row.text.at(start), QChar(0x0301));
            // A "/" is a path's first when it opens the message or follows a space, newline, quote
            // or bracket. In "/home/x" after a quote, a line may not start at "h", but may start
            // at "x", where the slash comes after an "e".
            EXPECT_FALSE(before == '/' && (start < 2 || QStringLiteral(" \n\"(").contains(row.text.at(start - 2))))
                << "a line starts after the first \"/\" of a path, at " << start;
            // The order of the tests sorts each start into one group; a newline counts as a space,
            // so lines the message breaks itself fall under afterSpace.
            before.isSpace() ? ++afterSpace : before == '/' ? ++afterSeparator : ++elsewhere;
        }
        switch (row.breaks) {
        // One break away from spaces is enough here, after a separator or in mid-word, because a
        // row may hold both a path and a long name.
        case Breaks::Anywhere:
            EXPECT_GT(elsewhere + afterSeparator, 0);
            break;
        case Breaks::AfterSeparators:
            EXPECT_GT(afterSeparator, 0);
            EXPECT_EQ(elsewhere, 0);
            break;
        // No break after a separator is demanded, since spaces and newlines may be enough; what is
        // refused is a break inside a word.
        case Breaks::BetweenWords:
            EXPECT_EQ(elsewhere, 0);
            break;
        }
    }
}

TEST(QtDialogs, AMessageTallerThanTheScreenScrollsWithItsButtonsOnTheScreen) {
    // The first text is 5014 characters and must appear whole. The second is cut after 20000, and
    // the note gives the remainder: 1000000 - 20000 = 980000.
    const struct {
        const char* what;
        QString text;
        QString shown;
    } rows[] = {
        {"a name of 5,000 characters", "Rename " + QString("N").repeated(5000) + " to x ?",
         "Rename " + QString("N").repeated(5000) + " to x ?"},
        {"a text of a million characters, cut", QString("7").repeated(1000000),
         QString("7").repeated(20000) + QChar(0x2026) + " (980000 more characters not shown)"},
    };
    QtDialogs dialogs;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QRect box, ok, screen;
        QString shown;
        int scrollRange = 0;
        ModalDriver driver([&](QDialog& dialog) {
            box = dialog.frameGeometry();
            // Mapped to global coordinates, because the button's own position is relative to its
            // parent while the box and the screen are measured on the desktop.
            ok = QRect(ButtonCaptioned(dialog, "OK")->mapToGlobal(QPoint(0, 0)), ButtonCaptioned(dialog, "OK")->size());
            screen = dialog.screen()->availableGeometry();
            auto* text = dialog.findChild<QTextEdit*>("MessageText");
            ASSERT_NE(text, nullptr);
            shown = text->toPlainText();
            // The maximum is 0 when all the text is in view, so a value above 0 shows that the
            // overflow can be scrolled to.
            scrollRange = text->verticalScrollBar()->maximum();
            Press(dialog, Qt::Key_Return);
        });
        dialogs.Error(nullptr, row.text);
        ASSERT_TRUE(driver.Acted());
        EXPECT_TRUE(screen.contains(box)) << box.height() << " high on a screen " << screen.height() << " high";
        EXPECT_TRUE(screen.contains(ok));
        EXPECT_EQ(shown, row.shown);
        EXPECT_GT(scrollRange, 0) << "the rest of the text cannot be reached";
    }
}

// Each place in the accessible tree under root where a screen reader would read text, as name or as text.
void CollectReadings(QAccessibleInterface* node, QStringList& names, QStringList& texts) {
    // Walks depth first and records the descendants but not root itself, so the box's own name is
    // left out. Every child adds a name, perhaps an empty one; just those with a text interface
    // add to texts.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr)
            continue;
        names << child->text(QAccessible::Name);
        if (QAccessibleTextInterface* text = child->textInterface())
            texts << text->text(0, text->characterCount());
        CollectReadings(child, names, texts);
    }
}

TEST(QtDialogs, AScreenReaderMeetsTheMessageOnceAndEveryPartOfTheBoxItReachesIsShown) {
    QtDialogs dialogs;
    const QString message = QStringLiteral("There are no groups to show !");
    const struct {
        const char* kind;
        std::function<void()> show;
    } kinds[] = {
        {"information", [&] { dialogs.Information(nullptr, message); }},
        {"confirmation", [&] { dialogs.Confirmation(nullptr, message); }},
        {"report with details", [&] { dialogs.Report(nullptr, message, QStringLiteral("underneath")); }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        QStringList names, texts, hidden;
        ModalDriver driver([&](QDialog& dialog) {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&dialog);
            ASSERT_NE(box, nullptr);
            CollectReadings(box, names, texts);
            // isVisibleTo() asks whether the label would show if the dialog did, so it finds
            // labels hidden on purpose whatever the state of the dialog itself.
            for (auto* label : dialog.findChildren<QLabel*>())
                if (!label->isVisibleTo(&dialog) && label->text() == message)
                    hidden << label->objectName();
            Press(dialog, Qt::Key_Escape);
        });
        kind.show();
        ASSERT_TRUE(driver.Acted());
        // Exactly one element may offer the message as text. As a name it may occur once or not at
        // all, so a part that takes the message for its label is still allowed.
        EXPECT_EQ(texts.count(message), 1) << texts.join(" | ").toStdString();
        EXPECT_LE(names.count(message), 1) << "the message is read as the name of two parts of the box";
        EXPECT_TRUE(hidden.isEmpty()) << "a hidden copy of the message stays in the box: "
                                      << hidden.join(", ").toStdString();
    }
}

TEST(QtDialogs, CtrlCCopiesTheMessageExactly) {
    const QString message = "Are you sure you want to delete the group " + QString("Verylongname").repeated(12);
    QtDialogs dialogs;
    QString copied;
    // Emptied first, so that text left over from an earlier copy cannot satisfy the comparison.
    QGuiApplication::clipboard()->clear();
    ModalDriver driver([&](QDialog& dialog) {
        Press(dialog, Qt::Key_C, Qt::ControlModifier);
        // Read while the box is still open, so the text is there because of the key press and not
        // because of anything done on closing. Being compared whole, it may not carry the title or
        // button captions.
        copied = QGuiApplication::clipboard()->text();
        Press(dialog, Qt::Key_Escape);
    });
    dialogs.Confirmation(nullptr, message);
    ASSERT_TRUE(driver.Acted());
    EXPECT_EQ(copied, message);
}

TEST(QtDialogs, AReportShowsWhatWentWrongUnderneathAsItsDetails) {
    QtDialogs dialogs;
    QString text, details;
    QStringList captions;
    ModalDriver driver([&](QDialog& dialog) {
        // The cast relies on Report opening a message box, the one kind of dialog this call is
        // expected to show.
        auto& box = static_cast<QMessageBox&>(dialog);
        text = box.text();
        details = box.detailedText();
        captions = Captions(box);
        Press(dialog, Qt::Key_Return);
    });
    dialogs.Report(nullptr, "Failed to set data for '1'", "database or disk is full");
    ASSERT_TRUE(driver.Acted());
    EXPECT_EQ(text, "Failed to set data for '1'");
    EXPECT_EQ(details, "database or disk is full");
    // contains() and not a comparison of the whole list, because QMessageBox adds a button of its
    // own for showing the details once a detailed text is set.
    EXPECT_TRUE(captions.contains("OK"));
}
