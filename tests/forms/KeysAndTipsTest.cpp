// SPDX-License-Identifier: GPL-3.0-or-later
// The keys and hints people reach for, driven on the real windows: F1 everywhere, the Groups window's Del, F2, F5
// and Ctrl+Q, Escape on the Create Group window and the Order form, and the tooltips of long names and full paths;
// and every key the help's Keys section lists, doing there what the help says it does.
#include "WindowTest.h"
#include "WriteGroup.h"
#include "app/QtDialogs.h"
#include "forms/GroupWindows.h"
#include "forms/Grps.h"
#include "forms/about.h"
#include "forms/odr.h"
#include "forms/sel.h"
#include "store/GroupStore.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace runbolt {
namespace {

// Too wide for the list of groups, so the list cannot show it whole; "Tools" is the short name set
// against it.
const QString kLongName = QStringLiteral("Games for the long winter evenings when nothing else will do");

// Each test gets a store, a help and a set of recorded dialogs of its own, through the base that
// holds the window services. What one test deletes or renames does not reach the next.
struct Keys : ::testing::Test, test::WindowServices {

    Keys() {
        help.SetHelpFile(QStringLiteral("rbt95.hlp"));
        // The search path leads to the program's real help document, so the tests fail if its
        // anchors or its Keys section drift away from the windows.
        help.SetSearchPath({QStringLiteral(RUNBOLT_HELP_DOCUMENT_DIR)});
        test::WriteGroup(*store.hive, kLongName.toStdString(), {"/usr/games/a", "/usr/games/b"});
        // Two of the paths end in the same file name, so only their tooltips tell them apart; the
        // third has markup in a folder name, to show whether a tooltip escapes it.
        test::WriteGroup(*store.hive, "Tools", {"/usr/bin/gm", "/usr/local/bin/gm", "/opt/<b>bold</b>/x"});
    }
    // The tooltip belongs to the whole application, not to a window, so one left up would carry
    // over into the next test.
    ~Keys() override { QToolTip::hideText(); }

    static void Show(QWidget& window) { test::ShowActive(window); }
    template <typename T> static T* Control(QWidget& window, const char* name) {
        return test::Control<T>(window, name);
    }
    // Clicks the group named name in the Groups window's list.
    static void Choose(TForm2& groups, const QString& name) {
        // Finds the row by its text and clicks its middle, so the selection comes about through
        // the view as it does for a user. A name not in the list fails the test but does not stop
        // it.
        auto* list = Control<QAbstractItemView>(groups, "ListBox1");
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data().toString() == name) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << "no group " << name.toStdString();
    }
    // What a pointer resting at point on widget shows as its tooltip; empty when none.
    static std::string TipAt(QWidget* widget, const QPoint& point) {
        // A tip fades out over a moment: the last one is gone before the pointer rests again.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        // Sends the event that a resting pointer causes, so there is no hover delay to wait for.
        // It carries the point twice, in the widget's coordinates and in the screen's.
        QHelpEvent rest(QEvent::ToolTip, point, widget->mapToGlobal(point));
        QApplication::sendEvent(widget, &rest);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    }
};

TEST_F(Keys, F1OpensTheHelpAtItsContentsInEveryWindow) {
    TForm2 groups(services);
    TForm1 create(services);
    TOrder order(services);
    TAboutBox about(services);
    const std::pair<const char*, QWidget*> windows[] = {
        {"Groups", &groups}, {"Create Group", &create}, {"Order", &order}, {"About", &about}};
    for (const auto& [name, window] : windows) {
        SCOPED_TRACE(name);
        // The help window is shared by the four rounds. Hiding it first means that finding it
        // visible afterwards is the work of this window's F1.
        if (help.Window())
            help.Window()->hide();
        Show(*window);
        // The key goes to the focused control, since a user's would; the window itself takes it
        // when nothing has the focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_F1);
        ASSERT_NE(help.Window(), nullptr);
        EXPECT_TRUE(help.Window()->isVisible());
        EXPECT_EQ(help.Window()->source().fragment(), "Contents");
        EXPECT_TRUE(dialogs.shown.empty());
        window->hide();
    }
    // The About box, modal, would keep the help from being read: it closes first.
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(Keys, TheGroupsWindowsKeysDoWhatItsButtonsDo) {
    TForm2 groups(services);
    Show(groups);
    // Each key, and the button whose work it does: the same boxes come up for either.
    const struct {
        // Each row's script sets the answers the recorded dialogs will give. Both decline, No to
        // the deletion and no name for the renaming, so the button and then the key meet the same
        // group in the same state.
        const char* what;
        QKeySequence key;
        const char* button;
        std::function<void()> script;
    } rows[] = {
        {"Del", QKeySequence(Qt::Key_Delete), "DeleteGroup", [&] { dialogs.confirmations = {Answer::No}; }},
        {"F2", QKeySequence(Qt::Key_F2), "rename", [&] { dialogs.inputs = {std::nullopt}; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Choose(groups, QStringLiteral("Tools"));
        std::vector<test::Shown> byButton, byKey;
        dialogs.shown.clear();
        // Sets the answers anew before each of the two runs, so the key meets the same ones as the
        // button did.
        row.script();
        QTest::mouseClick(Control<QPushButton>(groups, row.button), Qt::LeftButton);
        byButton = dialogs.shown;
        dialogs.shown.clear();
        row.script();
        QTest::keySequence(groups.window(), row.key);
        byKey = dialogs.shown;
        // Two empty records would be equal as well, so this first makes sure that the button asked
        // something at all.
        ASSERT_FALSE(byButton.empty());
        ASSERT_EQ(byKey.size(), byButton.size()) << "the key did not do the button's work";
        for (std::size_t i = 0; i < byKey.size(); ++i) {
            EXPECT_EQ(byKey[i].kind, byButton[i].kind);
            EXPECT_EQ(byKey[i].text, byButton[i].text);
        }
    }
    // Del with the confirmation answered deletes, as Delete Group does.
    dialogs.shown.clear();
    // From here on the answer is Yes, so the group really goes; the checks that follow count on
    // "Tools" being gone.
    dialogs.confirmations = {Answer::Yes};
    Choose(groups, QStringLiteral("Tools"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_FALSE(GroupStore(*store.hive).GroupExists("Tools"));

    // F5 reads the list again: a group another copy of Runbolt made meanwhile shows up.
    test::WriteGroup(*store.hive, "Made meanwhile", {"/bin/a", "/bin/b"});
    auto* list = Control<QAbstractItemView>(groups, "ListBox1");
    // Only the long-named group is left after the deletion, and the group just written is not
    // listed yet. That makes the 2 after F5 the effect of the key.
    ASSERT_EQ(list->model()->rowCount(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(list->model()->rowCount(), 2);

    // Ctrl+Q closes the window, as Close does.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(groups.isVisible());
}

TEST_F(Keys, EscapeHidesTheCreateGroupWindowAndTheOrderFormKeepingWhatTheyHold) {
    TForm1 create(services);
    TOrder order(services);
    const struct {
        const char* what;
        QWidget* window;
        // Both windows call their field "Edit1", but these are two different controls, each looked
        // up in its own window.
        const char* edit;
    } rows[] = {{"Create Group", &create, "Edit1"}, {"Order", &order, "Edit1"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Show(*row.window);
        auto* edit = Control<QLineEdit>(*row.window, row.edit);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("kept"));
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_FALSE(row.window->isVisible());
        // The text is read after the window has gone, which works because Escape hides the window
        // and its controls live on.
        EXPECT_EQ(edit->text(), "kept") << "hidden, not emptied";
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(Keys, AGroupNameTooLongForTheListShowsWholeAsATooltipAndAShortOneKeepsTheListsHint) {
    TForm2 groups(services);
    Show(groups);
    auto* list = Control<QAbstractItemView>(groups, "ListBox1");
    // Both groups of the fixture, one with the long name and one with the short, so each branch of
    // the loop below runs once.
    ASSERT_EQ(list->model()->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QString name = index.data().toString();
        SCOPED_TRACE(name.toStdString());
        // The list is a scroll area, so the pointer rests on its viewport, and visualRect() gives
        // the row in the viewport's coordinates.
        const std::string tip = TipAt(list->viewport(), list->visualRect(index).center());
        if (name == kLongName) {
            // Looks for the name within the tooltip, so whatever the tooltip puts around the name
            // does not matter here.
            EXPECT_NE(tip.find(kLongName.toStdString()), std::string::npos) << tip;
        } else {
            EXPECT_EQ(tip, list->toolTip().toStdString()) << "a name shown whole keeps the list's own hint";
        }
    }
}

TEST_F(Keys, EachLineOfTheApplicationsShowsItsFullPathAsATooltip) {
    TForm2 groups(services);
    Show(groups);
    Choose(groups, QStringLiteral("Tools"));
    auto* box = Control<QPlainTextEdit>(groups, "ShowProgs");
    // The two lines "gm" look alike, so the paths checked below must come from the place of the
    // line and not from its text.
    ASSERT_EQ(box->toPlainText(), "gm\ngm\nx");
    const auto lineAt = [&](int line) {
        QTextCursor at(box->document()->findBlockByNumber(line));
        // A cursor placed at the start of a line has a thin rectangle at its left edge; two pixels
        // further right the point lies on the first letter.
        return box->cursorRect(at).center() + QPoint(2, 0);
    };
    const auto shows = [](const std::string& tip, const std::string& path) {
        // Asks only that the path occurs in the tooltip. Handed to EXPECT_PRED2, which prints both
        // strings when it fails.
        return tip.find(path) != std::string::npos;
    };
    EXPECT_PRED2(shows, TipAt(box->viewport(), lineAt(0)), "/usr/bin/gm");
    EXPECT_PRED2(shows, TipAt(box->viewport(), lineAt(1)), "/usr/local/bin/gm");
    // A path is shown as written, never read as markup.
    EXPECT_PRED2(shows, TipAt(box->viewport(), lineAt(2)), "/opt/&lt;b&gt;bold&lt;/b&gt;/x");
    EXPECT_EQ(TipAt(box->viewport(), QPoint(5, box->viewport()->height() - 3)), "") << "below the last line";

    // Another group's lines have that group's paths; an entry that is missing has no path to show.
    const std::string games = kLongName.toStdString();
    // Claims one entry more than the two stored, so the third line of the box is "Error" and has
    // no path behind it.
    GroupStore(*store.hive).WriteEntry(games, "Nos", "3");
    Choose(groups, kLongName);
    ASSERT_EQ(box->toPlainText(), "a\nb\nError");
    EXPECT_PRED2(shows, TipAt(box->viewport(), lineAt(0)), "/usr/games/a");
    EXPECT_EQ(TipAt(box->viewport(), lineAt(2)), "");
}

// The help's Keys section as a reader sees it: the text of each item, markup and word joiners taken out.
QStringList KeysSectionItems() {
    QFile file(QStringLiteral(RUNBOLT_HELP_DOCUMENT_DIR "/rbt95.html"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    const qsizetype begin = html.indexOf(QStringLiteral("name=\"Keys\""));
    // The section runs from its anchor to the next first-level heading. The search starts at the
    // anchor, since headings before it would otherwise be found first.
    const qsizetype end = html.indexOf(QStringLiteral("<h1"), begin);
    EXPECT_NE(begin, -1) << "the help has no Keys section";
    QStringList items;
    const QStringList parts = html.mid(begin, end - begin).split(QStringLiteral("<li>"));
    // Starts at 1 because the first part is what stands before the first item: the heading and any
    // introduction.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString text = parts[i];
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        // Taken out and not replaced by a space, so that a key written with joiners inside it
        // reads as one run, as in "Alt+A", and matches the phrases looked for.
        text.remove(QStringLiteral("&#8288;"));
        // "&amp;" is turned back last. Done first, it would make "&gt;" out of "&amp;gt;", and the
        // next step would wrongly turn that into ">".
        text.replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        // Runs of spaces and line breaks become one space, so the way the document's source is
        // wrapped does not affect the search for phrases.
        items << text.simplified();
    }
    return items;
}

// Presses key with modifiers where the keyboard is in window, as a user would.
void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The focus may be in another window, such as the help; the key then goes to this window
    // itself and not to a control elsewhere.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused && focused->window() == &window ? focused : &window, key, modifiers);
}

// An Escape meant for an open drop-down or menu closes that alone; the window goes only with the next one.
TEST_F(Keys, EscapeClosesAnOpenDropDownOrMenuFirstAndOnlyThenTheWindow) {
    TForm1 create(services);
    TOrder order(services);
    // What is open over the window, and how the person opened it.
    const auto openDrives = [&] {
        auto* drives = Control<QComboBox>(create, "DriveComboBox1");
        drives->setFocus();
        // Comes back while the list is still open, unlike the two menus below, whose events return
        // after the menu has closed. The test has to cope with both.
        drives->showPopup();
    };
    const auto openFilesMenu = [&] {
        auto* files = Control<QPlainTextEdit>(create, "Files");
        files->setFocus();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), files->mapToGlobal(QPoint(5, 5)));
        // Goes to the viewport, where a scroll area receives its context menu events; the line
        // edit further down has no viewport and gets its event directly.
        QApplication::sendEvent(files->viewport(), &menu);
    };
    const auto openNameMenu = [&] {
        auto* name = Control<QLineEdit>(order, "Edit1");
        name->setFocus();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), name->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(name, &menu);
    };
    const struct {
        // Three ways of having something open over a window. Each opener only opens; the Escapes
        // and checks are common to all.
        const char* what;
        QWidget* window;
        std::function<void()> open;
    } rows[] = {
        {"the Create Group window's drive drop-down", &create, openDrives},
        {"a menu of Group Files", &create, openFilesMenu},
        {"a menu of the Order form's name box", &order, openNameMenu},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Show(*row.window);
        // A menu runs a loop of its own until it closes: the Escapes are pressed from inside it.
        bool popupSeen = false, popupClosed = false, windowKept = false;
        // Set up before the opener runs, because a menu does not hand back control until it
        // closes. The timer fires inside the menu's own loop and presses Escape there.
        QTimer::singleShot(0, [&] {
            // A failure here leaves only this callback; the flags stay false, and the wait after
            // the opener then fails the test.
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
            popupSeen = true;
            QWidget* popup = QApplication::activePopupWidget();
            // A drop-down keeps its focus in the list inside the popup, while a menu takes the key
            // itself.
            QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
            popupClosed = QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
            // Noted as soon as the popup is gone and before the second Escape, so it tells what
            // the first one did to the window.
            windowKept = row.window->isVisible();
        });
        row.open();
        // For the drop-down this wait is what lets the timer run, as its opener returns at once.
        // For a menu both flags are already set.
        EXPECT_TRUE(QTest::qWaitFor([&] { return popupSeen && popupClosed; }));
        EXPECT_TRUE(windowKept) << "the first Escape closed the window too";
        EXPECT_TRUE(row.window->isVisible());
        // Without a window manager the closed menu leaves no window active: the person's window is, again.
        Show(*row.window);
        Press(*row.window, Qt::Key_Escape);
        EXPECT_FALSE(row.window->isVisible()) << "the second Escape closes the window";
    }
}

TEST_F(Keys, EveryKeyTheHelpListsDoesWhatItSaysInTheWindowItNames) {
    // Each key the section names, the words of the item that tie it to its window and its work, and that work done
    // by the key on the real window.
    const auto pressesButton = [this](auto makeWindow, const char* button, Qt::Key key) {
        // Returns the check and does not run it: the window is made when the row's turn comes and
        // destroyed when its check ends. What it needs is captured by value, since this function
        // has returned by then.
        return [this, makeWindow, button, key] {
            auto window = makeWindow();
            Show(*window);
            // Listens to the button itself, so a mnemonic that reached a different button would
            // leave the count at 0 and fail after the wait.
            QSignalSpy clicked(Control<QPushButton>(*window, button), &QPushButton::clicked);
            Press(*window, key, Qt::AltModifier);
            // A mnemonic presses its button as a click seen on screen, a moment later.
            EXPECT_TRUE(QTest::qWaitFor([&] { return clicked.count() == 1; })) << "Alt did not press " << button;
        };
    };
    const auto groupsWindow = [this] { return std::make_unique<TForm2>(services); };
    const auto createWindow = [this] { return std::make_unique<TForm1>(services); };
    const auto orderForm = [this] { return std::make_unique<TOrder>(services); };
    const auto selectTools = [this](TForm2& groups) {
        Show(groups);
        Choose(groups, QStringLiteral("Tools"));
    };
    // Runs a modal box, with act run on it once it is up, and a watchdog that fails rather than hangs.
    const auto whileModal = [](const std::function<void()>& open, const std::function<void(QWidget&)>& act) {
        // acted keeps the key from being pressed twice, and gaveUp tells a box closed by the key
        // from one closed by the watchdog.
        bool acted = false, gaveUp = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (acted || modal == nullptr || !modal->isVisible())
                return;
            // Set before the wait for activation, which runs the event loop: the poll fires again
            // every 10 milliseconds and would otherwise start act a second time.
            acted = true;
            modal->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
            act(*modal);
        });
        poll.start(10);
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [&] {
            gaveUp = true;
            // Ends the box so that open() can return. The test then goes on and reports the key
            // that failed, instead of standing still.
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->done(QDialog::Rejected);
        });
        giveUp.start(5000);
        // Blocks until the box is closed, by the key or by the watchdog. The two timers are local
        // and last just as long as they are needed.
        open();
        EXPECT_TRUE(acted);
        EXPECT_FALSE(gaveUp) << "the key left the box open";
    };
    const auto helpAtContents = [this] {
        help.JumpToTopic(QStringLiteral("Contents"));
        QTextBrowser* window = help.Window();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        window->setFocus();
        // Links are reached from the text cursor onwards, so the cursor goes back to the top;
        // otherwise a Tab would carry on from wherever an earlier row left it.
        window->moveCursor(QTextCursor::Start);
        return window;
    };

    const struct {
        // The key as the section writes it. A key may have several rows, as Escape and Alt+C do,
        // one for each window or use.
        const char* key;
        // Must occur word for word in the section, so rewording an item of the help calls for the
        // same change here.
        const char* says;
        std::function<void()> check;
    } rows[] = {
        {"Alt+A", "Alt+A Add Group", pressesButton(groupsWindow, "AddGroup", Qt::Key_A)},
        {"Alt+D", "Alt+D Delete Group", pressesButton(groupsWindow, "DeleteGroup", Qt::Key_D)},
        {"Alt+R", "Alt+R Rename Group", pressesButton(groupsWindow, "rename", Qt::Key_R)},
        {"Alt+C", "Alt+C Close;", pressesButton(groupsWindow, "Button1", Qt::Key_C)},
        {"Alt+S", "Alt+S Save Group", pressesButton(createWindow, "Save", Qt::Key_S)},
        {"Alt+U", "Alt+U Undo", pressesButton(createWindow, "BitBtn1", Qt::Key_U)},
        {"Alt+L", "Alt+L Clear in the Create Group window", pressesButton(createWindow, "BitBtn3", Qt::Key_L)},
        {"Alt+P", "Alt+P Print",
         [&] {
             // Printing asks first. The No lets the button's work end at that question, and the
             // row only checks that the button was pressed.
             dialogs.confirmations = {Answer::No};
             pressesButton(orderForm, "BitBtn1", Qt::Key_P)();
         }},
        {"Alt+C", "Alt+C Cancel on the Order form", pressesButton(orderForm, "BitBtn2", Qt::Key_C)},
        {"Tab", "Tab moves from control to control",
         [&] {
             TForm2 groups(services);
             Show(groups);
             QWidget* before = QApplication::focusWidget();
             Press(groups, Qt::Key_Tab);
             // Asserted because the window() call below goes through this pointer. The focus has
             // to move and yet stay in the same window.
             ASSERT_NE(QApplication::focusWidget(), nullptr);
             EXPECT_NE(QApplication::focusWidget(), before);
             EXPECT_EQ(QApplication::focusWidget()->window(), &groups);
         }},
        {"F1", "F1 opens this help at its contents, in every window",
         [&] {
             TForm2 groups(services);
             TForm1 create(services);
             TOrder order(services);
             for (QWidget* window : std::initializer_list<QWidget*>{&groups, &create, &order}) {
                 if (help.Window())
                     help.Window()->hide();
                 Show(*window);
                 Press(*window, Qt::Key_F1);
                 ASSERT_NE(help.Window(), nullptr);
                 EXPECT_TRUE(help.Window()->isVisible());
                 EXPECT_EQ(help.Window()->source().fragment(), "Contents");
                 window->hide();
             }
             // Hidden again so that the help seen at the end was opened from the About box and not
             // by the Order form just before.
             help.Window()->hide();
             TAboutBox about(services);
             // F1 has to close the modal box as well as open the help; if the box stayed, the
             // watchdog would end it and fail the row.
             whileModal([&] { about.ShowModal(); }, [&](QWidget& box) { Press(box, Qt::Key_F1); });
             EXPECT_TRUE(help.Window()->isVisible()) << "from the About box";
         }},
        {"Del", "Del deletes the group selected, as Delete Group does",
         [&] {
             TForm2 groups(services);
             selectTools(groups);
             dialogs.confirmations = {Answer::Yes};
             Press(groups, Qt::Key_Delete);
             EXPECT_FALSE(GroupStore(*store.hive).GroupExists("Tools"));
             // Puts the group back as the fixture wrote it, because the rows run one after another
             // on the same store and later ones select "Tools".
             test::WriteGroup(*store.hive, "Tools", {"/usr/bin/gm", "/usr/local/bin/gm", "/opt/<b>bold</b>/x"});
         }},
        {"F2", "F2 renames the group selected, as Rename Group does",
         [&] {
             TForm2 groups(services);
             selectTools(groups);
             // The new name and the Yes are both set beforehand, as the renaming asks for the one
             // and then wants the other confirmed.
             dialogs.inputs = {QStringLiteral("Utilities")};
             dialogs.confirmations = {Answer::Yes};
             Press(groups, Qt::Key_F2);
             EXPECT_TRUE(GroupStore(*store.hive).GroupExists("Utilities"));
             // Restores the old name for the rows that follow. Its result is checked, since a
             // failure here would show up later as a missing group.
             EXPECT_EQ(GroupStore(*store.hive).RenameGroup("Utilities", "Tools").result,
                       RenameOutcome::Result::Renamed);
         }},
        {"Ctrl+E", "Ctrl+E, or a double-click on a group, opens the group selected in the Create Group window",
         [&] {
             TForm2 groups(services);
             TForm1 create(services, &groups);
             // Each window only asks for the other by a signal; without this connection Ctrl+E
             // would have nothing to open the second window.
             ConnectGroupWindows(groups, create, errors);
             selectTools(groups);
             Press(groups, Qt::Key_E, Qt::ControlModifier);
             EXPECT_TRUE(create.isVisible());
             EXPECT_TRUE(create.Editing());
             // The full paths in their stored order, not the bare file names the Groups window
             // shows, as these are the lines to be edited.
             EXPECT_EQ(create.Lines(), QStringList({"/usr/bin/gm", "/usr/local/bin/gm", "/opt/<b>bold</b>/x"}));
         }},
        {"Alt+Up", "Alt+Up and Alt+Down move the line with the cursor in Group Files up or down",
         [&] {
             TForm1 create(services);
             Show(create);
             auto* files = Control<QPlainTextEdit>(create, "Files");
             files->setFocus();
             files->setPlainText(QStringLiteral("a\nb\nc"));
             // Puts the cursor on "c", the last line, which then changes places with "b" above it.
             files->moveCursor(QTextCursor::End);
             Press(create, Qt::Key_Up, Qt::AltModifier);
             EXPECT_EQ(create.Lines(), QStringList({"a", "c", "b"}));
         }},
        {"Alt+Down", "Alt+Up and Alt+Down move the line with the cursor in Group Files up or down",
         [&] {
             TForm1 create(services);
             Show(create);
             auto* files = Control<QPlainTextEdit>(create, "Files");
             files->setFocus();
             files->setPlainText(QStringLiteral("a\nb\nc"));
             // The mirror case: the cursor is on "a", the first line, which changes places with
             // "b" below it.
             files->moveCursor(QTextCursor::Start);
             Press(create, Qt::Key_Down, Qt::AltModifier);
             EXPECT_EQ(create.Lines(), QStringList({"b", "a", "c"}));
         }},
        {"F5", "F5 reads the list of groups again",
         [&] {
             TForm2 groups(services);
             Show(groups);
             auto* list = Control<QAbstractItemView>(groups, "ListBox1");
             // Counted here and not written as a number, so the row holds however many groups the
             // earlier rows have left.
             const int before = list->model()->rowCount();
             test::WriteGroup(*store.hive, "Made meanwhile", {"/bin/a", "/bin/b"});
             Press(groups, Qt::Key_F5);
             EXPECT_EQ(list->model()->rowCount(), before + 1);
             // Takes the added group out again, to leave the store as this row found it.
             GroupStore(*store.hive).DeleteGroup("Made meanwhile");
         }},
        {"Ctrl+Q", "Ctrl+Q closes the window, as Close does",
         [&] {
             TForm2 groups(services);
             Show(groups);
             Press(groups, Qt::Key_Q, Qt::ControlModifier);
             EXPECT_FALSE(groups.isVisible());
         }},
        {"Escape", "Escape closes the Create Group window, as Close does",
         [&] {
             TForm1 create(services);
             Show(create);
             Press(create, Qt::Key_Escape);
             EXPECT_FALSE(create.isVisible());
         }},
        {"Escape", "the Order form, as Cancel does, which keeps what you typed",
         [&] {
             TOrder order(services);
             Show(order);
             auto* name = Control<QLineEdit>(order, "Edit1");
             name->setFocus();
             QTest::keyClicks(name, QStringLiteral("kept"));
             Press(order, Qt::Key_Escape);
             EXPECT_FALSE(order.isVisible());
             EXPECT_EQ(name->text(), "kept");
         }},
        {"Escape", "Escape also closes the About box and every message box",
         [&] {
             TAboutBox about(services);
             whileModal([&] { about.ShowModal(); }, [&](QWidget& box) { Press(box, Qt::Key_Escape); });
             // The program's own dialogs this time, not the recorded ones, since the claim is
             // about real message boxes and the key that closes them.
             QtDialogs real;
             whileModal([&] { real.Information(nullptr, QStringLiteral("There are no groups to show !")); },
                        [&](QWidget& box) { Press(box, Qt::Key_Escape); });
             // Escape must count as No. If it came back as anything else, closing the box would
             // carry out the change it asks about.
             whileModal([&] { EXPECT_EQ(real.Confirmation(nullptr, QStringLiteral("Rename a to b ?")), Answer::No); },
                        [&](QWidget& box) { Press(box, Qt::Key_Escape); });
         }},
        {"Shift+Tab", "Tab and Shift+Tab move from link to link",
         [&] {
             QTextBrowser* window = helpAtContents();
             // Tab moves the browser's text cursor onto the link it reaches, so the link is read
             // from the format at the cursor.
             const auto link = [window] { return window->textCursor().charFormat().anchorHref(); };
             Press(*window, Qt::Key_Tab);
             const QString first = link();
             Press(*window, Qt::Key_Tab);
             const QString second = link();
             EXPECT_TRUE(first.startsWith('#') && second.startsWith('#')) << first.toStdString();
             EXPECT_NE(first, second);
             Press(*window, Qt::Key_Tab, Qt::ShiftModifier);
             // Going back must land on the very link reached first, which shows that the two keys
             // walk the same order in opposite directions.
             EXPECT_EQ(link(), first);
         }},
        {"Enter", "Enter follows the one reached",
         [&] {
             QTextBrowser* window = helpAtContents();
             Press(*window, Qt::Key_Tab);
             // Read before the key is pressed, because following the link may move the cursor away
             // from it.
             const QString target = window->textCursor().charFormat().anchorHref();
             Press(*window, Qt::Key_Return);
             // The link has its '#', the address's fragment does not, so it is put back before
             // comparing: fragment "x" matches link "#x".
             EXPECT_EQ("#" + window->source().fragment(), target);
         }},
        {"Ctrl+W", "Escape or Ctrl+W closes the window",
         [&] {
             // Each key gets a help window opened afresh, as the one before has closed it.
             for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
                 QTextBrowser* window = helpAtContents();
                 Press(*window, keys.key(), keys.keyboardModifiers());
                 EXPECT_FALSE(window->isVisible());
             }
         }},
    };

    const QStringList items = KeysSectionItems();
    // Joined into one text, so a key or phrase is found whichever item it stands in.
    const QString section = items.join(QLatin1Char(' '));
    // Every key the section names has its row here, so a key added to the help is a key driven here.
    std::set<QString> driven;
    for (const auto& row : rows)
        driven.insert(QString::fromLatin1(row.key));
    // A modifier with its key is taken as one, so "Shift+Tab" needs a row of its own and is not
    // covered by the one for Tab. The word boundary at the end keeps "Del" from being found in
    // "Delete Group".
    const QRegularExpression keyWords(
        QStringLiteral("\\b(?:(?:Alt|Ctrl|Shift)\\+(?:[A-Z]\\b|\\w+)|F\\d+|Del|Escape|Enter|Tab|Space)\\b"));
    for (auto match = keyWords.globalMatch(section); match.hasNext();) {
        const QString key = match.next().captured();
        // Expected and not asserted, so one run names all the keys that have no row.
        EXPECT_TRUE(driven.count(key)) << "the help lists " << key.toStdString() << " and nothing here drives it";
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.says);
        // The other direction: the loop above finds keys in the help without a row, and this finds
        // rows whose words have left the help. The check is run either way.
        EXPECT_TRUE(section.contains(QString::fromLatin1(row.says))) << "the Keys section no longer says this";
        // Drops the boxes recorded by the row before. The answers are not reset here; a row that
        // needs one sets it itself.
        dialogs.shown.clear();
        row.check();
    }
}

} // namespace
} // namespace runbolt
