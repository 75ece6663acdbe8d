// SPDX-License-Identifier: GPL-3.0-or-later
// The Groups window: its layout, the group list, the details of the group clicked, the menu and closing.
#include "FaultyHive.h"
#include "GrpsFixture.h"
#include "TempDir.h"

#include "AnotherCopy.h"

#include "app/Hints.h"
#include "forms/FormFont.h"
#include "store/KeyStore.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTimer>
#include <fstream>
#include <optional>

using namespace runbolt;
using namespace runbolt::test;

namespace {

using GrpsWindow = GrpsFixture;

// Takes the '&' out of a caption, since it marks the mnemonic and is not drawn: "&Add Group" is
// measured as "Add Group". remove() changes the string it is called on, so it works on a copy and
// the row's text stays whole.
QString Visible(const QString& caption) {
    return QString(caption).remove(QLatin1Char('&'));
}

TEST_F(GrpsWindow, HasEveryControlWithItsCaptionHintAndPlace) {
    Open();
    EXPECT_EQ(form->windowTitle(), "RBT............Groups");
    struct Row {
        const char* name;
        // Position and size in the client area, not in the control's own parent: the check maps
        // the control's corner to the client before comparing.
        QRect geometry;
        QString text;
        QString hint;
    };
    // An empty text or hint is a demand too: the control must have no caption or no tooltip.
    // ListBox1 has no caption of its own, while its hint must match to the letter.
    const Row rows[] = {
        {"Panel2", {0, 0, 311, 336}, {}, {}},
        {"GroupBox3", {14, 42, 131, 191}, "Groups", {}},
        {"GroupBox4", {144, 42, 147, 191}, "Applications in Group", {}},
        {"Button1", {96, 299, 113, 20}, "&Close", {}},
        {"GroupBox6", {15, 238, 274, 55}, "With Groups....", {}},
        {"AddGroup", {25, 262, 75, 20}, "&Add Group", "Add the application files for a new group"},
        {"DeleteGroup", {111, 262, 75, 20}, "&Delete Group", "Delete a group and all apllication files in it"},
        {"ListBox1",
         {25, 58, 114, 169},
         {},
         "Click a group to show application files or to delete or rename that group"},
        {"rename", {198, 262, 83, 20}, "&Rename Group", " Rename groups"},
        {"Panel1", {12, 12, 285, 27}, "Groups", {}},
        {"ShowProgs", {154, 58, 131, 169}, {}, {}},
    };
    // The client is reached through Panel2, which fills it: both measure 311 by 336, so positions
    // mapped to the client start at Panel2's own corner.
    const QWidget* client = Find<QWidget>("Panel2")->parentWidget();
    EXPECT_EQ(client->size(), QSize(311, 336)); // the client area below the menu bar
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QWidget* control = Find<QWidget>(row.name);
        // Ends the test at a missing control, because the next lines call through the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->mapTo(client, QPoint(0, 0)), row.geometry.topLeft());
        EXPECT_EQ(control->size(), row.geometry.size());
        EXPECT_EQ(control->toolTip(), row.hint);
        // Stays empty for a control that is neither button, group box nor label, such as ListBox1
        // and ShowProgs, and so agrees with the empty text in their rows.
        QString text;
        if (auto button = qobject_cast<const QPushButton*>(control))
            text = button->text();
        else if (auto box = qobject_cast<const QGroupBox*>(control))
            text = box->title();
        else if (auto label = qobject_cast<const QLabel*>(control))
            text = label->text();
        EXPECT_EQ(text, row.text);
        // A caption must fit its control in the font the window really uses.
        if (!text.isEmpty()) {
            // Asks for 8 pixels to spare around the drawn text. Button1 is 113 wide, so "Close"
            // may take up to 105.
            EXPECT_LE(control->fontMetrics().horizontalAdvance(Visible(text)) + 8, control->width());
        }
    }
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(Progs()->isReadOnly());
    EXPECT_EQ(Progs()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(List()->accessibleName(), "Groups");
    // What the pointer's hint says, a screen reader says too.
    EXPECT_EQ(List()->accessibleDescription(), List()->toolTip());
    // Every window sizes its font in pixels, as its layout is.
    EXPECT_EQ(form->font().pixelSize(), FormFont().pixelSize());
    EXPECT_EQ(form->font().family(), FormFont().family());
    EXPECT_EQ(Progs()->accessibleName(), "Applications in Group");
    // Fixed size: the window cannot be made larger or smaller.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(GrpsWindow, MenuBarHoldsHelpAndOrder) {
    Open();
    const auto* menu = Find<QMenuBar>("MainMenu1");
    ASSERT_NE(menu, nullptr);
    QStringList top;
    for (const QAction* action : menu->actions())
        top << action->text();
    EXPECT_EQ(top, QStringList({"&Help", "&Order"}));
    QStringList help;
    // Joins each action's object name to its caption, so that the order, the names other tests
    // look the actions up by, and the captions are all held by one comparison.
    for (const QAction* action : Find<QMenu>("Help1")->actions())
        help << action->objectName() + "=" + action->text();
    EXPECT_EQ(help, QStringList({"Contents1=&Contents", "Support1=&Support", "About1=&About"}));
    // The drop-down menu reads in the bar's font.
    EXPECT_EQ(Find<QMenu>("Help1")->font().pixelSize(), menu->font().pixelSize());
    EXPECT_EQ(Find<QMenu>("Help1")->font().family(), menu->font().family());
}

TEST_F(GrpsWindow, OpensWithTheFocusOnTheFirstControlOfItsKeyboardOrder) {
    WriteGroup("Games", {"c:\\a.exe", "c:\\b.exe"});
    Open();
    // The application has a focus widget only while one of its windows is active, so the focus is
    // looked at after the wait and not straight after Open().
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("AddGroup"));
    // A Space at once asks for the Create Group window instead of closing the program.
    QSignalSpy addGroup(form.get(), &TForm2::AddGroupRequested);
    // Goes to whatever has the focus, as a real key would. A focused button is pressed by Space,
    // so with Button1 focused the window would close and the last check would fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(addGroup.count(), 1);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(GrpsWindow, TabMovesThroughTheControlsInTheirKeyboardOrder) {
    Open();
    // AddGroup stands at both ends: the first comparison only sets the start, and the last one
    // proves that Tab goes round from Button1 to the beginning.
    const char* order[] = {"AddGroup", "DeleteGroup", "ListBox1", "rename", "ShowProgs", "Button1", "AddGroup"};
    QWidget* current = Find<QWidget>(order[0]);
    for (const char* next : order) {
        SCOPED_TRACE(next);
        EXPECT_EQ(current, Find<QWidget>(next));
        current = current->nextInFocusChain();
        // The focus chain also holds widgets that Tab passes over, such as labels and group boxes,
        // and hidden ones. They are skipped here, so the row compared next is where the keyboard
        // would really stop.
        while (!(current->focusPolicy() & Qt::TabFocus) || !current->isVisibleTo(form.get()))
            current = current->nextInFocusChain();
    }
}

TEST_F(GrpsWindow, ListsGroupsInOrderWithoutRegardToCaseAndSelectsNone) {
    // Written out of order and in mixed case: sorting by character code would put "Zed" before
    // "alpha2" and the accented name after "gamma".
    for (const char* name : {"beta", "Zed", "Alpha", "gamma", "alpha2", "\u00c9mile"})
        WriteGroup(name, {"c:\\a.exe", "c:\\b.exe"});
    Open();
    // By the user's collation, so an accented letter sorts with its letter, not after "Z".
    EXPECT_EQ(Items(), QStringList({"Alpha", "alpha2", "beta", QString::fromUtf8("\u00c9mile"), "gamma", "Zed"}));
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GrpsWindow, SaysThereAreNoGroupsAtEachActivationOverAnEmptyStore) {
    Open();
    // Open() is an activation itself and gives the first message. The record is not cleared before
    // Reactivate(), which is why the count below is 2.
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"information", "There are no groups to show !"}}));
    Reactivate();
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(Items().isEmpty());
}

struct DetailsCase {
    // Also names the group: each case is stored under "G " and its title, so titles must differ or
    // two cases would share a key.
    const char* title;
    std::vector<std::string> entries;
    std::optional<std::string> count; // "Nos" as stored; nothing leaves it out
    // What the box must hold after the click, one string a line; an empty list means that the box
    // is emptied.
    QStringList lines;
    std::vector<Shown> shown;
};

TEST_F(GrpsWindow, ShowsTheFileNamesOfTheGroupClicked) {
    // The name shown is what follows the last backslash, slash or colon, so "d:doom.exe" gives
    // "doom.exe". The count decides how many lines there are: 3 over two entries adds a line
    // "Error", while 0 or -4 shows none even though an entry is stored. A missing count is itself
    // read as "Error", which then fails as a number. A huge count is quoted by its first 40
    // characters and its length.
    const DetailsCase cases[] = {
        {"windows paths", {"c:\\games\\doom.exe", "c:\\tools\\edit.com"}, "2", {"doom.exe", "edit.com"}, {}},
        {"unix paths and drive-relative names",
         {"/usr/bin/vim", "d:doom.exe", "plain.exe", "c:\\dir/mixed\\last.com"},
         "4",
         {"vim", "doom.exe", "plain.exe", "last.com"},
         {}},
        {"a count larger than the entries", {"c:\\a.exe", "c:\\b.exe"}, "3", {"a.exe", "b.exe", "Error"}, {}},
        {"an empty entry", {"c:\\a.exe", "", "c:\\b.exe"}, "3", {"a.exe", "", "b.exe"}, {}},
        {"a count with leading spaces", {"c:\\a.exe", "c:\\b.exe"}, "  2", {"a.exe", "b.exe"}, {}},
        {"a hexadecimal count", {"c:\\a.exe", "c:\\b.exe"}, "$2", {"a.exe", "b.exe"}, {}},
        {"a count of zero", {"c:\\a.exe"}, "0", {}, {}},
        {"a negative count", {"c:\\a.exe"}, "-4", {}, {}},
        {"a count of megabytes",
         {"c:\\a.exe"},
         std::string(4'000'000, '1'),
         {},
         {{"report", "'" + QString(40, '1') + QChar(0x2026) + "' (4000000 characters) is not a valid integer value."}}},
        {"no count", {"c:\\a.exe"}, std::nullopt, {}, {{"report", "'Error' is not a valid integer value."}}},
        {"a count that is not a number", {"c:\\a.exe"}, "two", {}, {{"report", "'two' is not a valid integer value."}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.title);
        const std::string name = std::string("G ") + row.title;
        // The values are set one by one on the key, so that the count can disagree with the
        // entries, be no number or be left out.
        auto key = RawGroup(name);
        for (std::size_t i = 0; i < row.entries.size(); ++i)
            key->writeValue(std::to_string(i + 1), Value::string(row.entries[i]));
        if (row.count)
            key->writeValue("Nos", Value::string(*row.count));
    }
    Open();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.title);
        // Text put there beforehand shows that the click replaces or clears the box; otherwise a
        // case expecting no lines would pass on a box that was never touched.
        Progs()->setPlainText("left over");
        dialogs.Clear();
        ClickGroup(QString::fromStdString(std::string("G ") + row.title));
        EXPECT_EQ(ProgLines(), row.lines);
        EXPECT_EQ(dialogs.shown, row.shown);
    }
}

TEST_F(GrpsWindow, ReportsACountStoredAsANumber) {
    auto key = RawGroup("Numbered");
    key->writeValue("1", Value::string("c:\\a.exe"));
    // The right number in the wrong type: a count of 1 held as a DWORD is refused, and the sound
    // entry "1" is not shown either.
    key->writeValue("Nos", Value::dword(1));
    Open();
    ClickGroup("Numbered");
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"report", "Invalid data type for 'Nos'"}}));
    EXPECT_TRUE(ProgLines().isEmpty());
}

TEST_F(GrpsWindow, EveryLineOfTheCountIsShownUpToTheBoundThenTheWindowSaysWhere) {
    // 500 lines for a count of 500: the two entries, then "Error" for each missing one, and nothing to say.
    WriteGroup("Many", {"c:\\a.exe", "c:\\b.exe"});
    // Replaces the count that came with the group and leaves the entries alone, so the group now
    // claims more than it holds.
    store.Groups().WriteEntry("Many", "Nos", "500");
    WriteGroup("Huge", {"c:\\a.exe", "c:\\b.exe", "c:\\c.exe"});
    store.Groups().WriteEntry("Huge", "Nos", "2000000000");
    WriteGroup("One", {"c:\\a.exe"});
    // The smallest count past the bound: with kMaxGroupLines at 100000 it is 100001. The single
    // entry also brings out the singular in the message, "only 1 of them was found".
    store.Groups().WriteEntry("One", "Nos", std::to_string(kMaxGroupLines + 1));
    Open();

    ClickGroup("Many");
    QStringList lines = ProgLines();
    // Stops the test when the size is wrong, as last() below needs a list that is not empty.
    ASSERT_EQ(lines.size(), 500);
    EXPECT_EQ(lines.mid(0, 3), QStringList({"a.exe", "b.exe", "Error"}));
    EXPECT_EQ(lines.last(), "Error");
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.Texts().join("; ").toStdString();

    ClickGroup("Huge");
    lines = ProgLines();
    // Two billion lines are claimed, but the box gets kMaxGroupLines of them: three names, then
    // "Error" up to the bound.
    ASSERT_EQ(lines.size(), kMaxGroupLines);
    EXPECT_EQ(lines.mid(0, 4), QStringList({"a.exe", "b.exe", "c.exe", "Error"}));
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"error", "The group Huge says it holds 2000000000 entries; the list "
                                                           "stops after the first 100000, and only 3 of them were "
                                                           "found."}}));

    dialogs.Clear();
    ClickGroup("One");
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"error", "The group One says it holds 100001 entries; the list "
                                                           "stops after the first 100000, and only 1 of them was "
                                                           "found."}}));
}

TEST_F(GrpsWindow, AnEntryOfAnotherTypeIsReportedWhereTheListReachesIt) {
    // The same two good entries in three groups; what differs is where the DWORD entry lies: right
    // after them, far down the list, or one place past the bound.
    for (const char* name : {"Reached", "Far", "Beyond"}) {
        auto key = RawGroup(name);
        key->writeValue("1", Value::string("c:\\a.exe"));
        key->writeValue("2", Value::string("c:\\b.exe"));
    }
    RawGroup("Reached")->writeValue("Nos", Value::string("4"));
    RawGroup("Reached")->writeValue("3", Value::dword(3));
    RawGroup("Far")->writeValue("Nos", Value::string("500"));
    RawGroup("Far")->writeValue("400", Value::dword(3));
    // Serves as the count and as the name of the bad entry, so that entry is the last one counted
    // and the first one beyond the bound.
    const std::string beyond = std::to_string(kMaxGroupLines + 1);
    RawGroup("Beyond")->writeValue("Nos", Value::string(beyond));
    RawGroup("Beyond")->writeValue(beyond, Value::dword(3));
    Open();
    dialogs.Clear();
    ClickGroup("Reached");
    EXPECT_EQ(ProgLines(), QStringList({"a.exe", "b.exe"})) << "the lines before it stay";
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"report", "Invalid data type for '3'"}}));

    dialogs.Clear();
    ClickGroup("Far");
    // Entries 1 and 2, then 397 lines of "Error" for 3 to 399; entry 400 stops the list before it
    // gets a line.
    EXPECT_EQ(ProgLines().size(), 399);
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"report", "Invalid data type for '400'"}}));

    dialogs.Clear();
    ClickGroup("Beyond");
    EXPECT_EQ(ProgLines().size(), kMaxGroupLines);
    // Guards the index below, which would read past the end if nothing had been reported.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "error"); // the list stops at the bound; the entry past it is never read
}

TEST_F(GrpsWindow, AStoreThatCannotBeReadIsReportedAndNeverShownAsEmpty) {
    WriteGroup("Games", {"c:\\a.exe", "c:\\b.exe"});
    // Stands between the window and the real store, which does hold a group. A list that came up
    // empty would therefore be a read failure passed off as "no groups".
    FaultyHive hive(*store.hive);
    const std::string account = "Cannot read the group store \"/home/u/.config/PLW/registry.db\": damaged.";
    hive.faults = {{Call::SubkeyNames, std::nullopt, 0, KeyStatus::IoError, account}};
    Open(&hive);
    EXPECT_EQ(dialogs.shown,
              std::vector<Shown>({{"report", "Cannot read the list of groups.", QString::fromStdString(account)}}));
    // With the faults gone the same hive answers from the store beneath, and the next activation
    // alone must bring the list back, without opening the window again.
    hive.faults.clear();
    dialogs.Clear();
    Reactivate();
    EXPECT_EQ(Items(), QStringList({"Games"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GrpsWindow, AGroupDeletedElsewhereSinceTheListWasLoadedSaysSo) {
    WriteGroup("Alpha", {"c:\\a.exe", "c:\\a2.exe"});
    Open();
    // Goes behind the window's back: the list was filled by Open() and still has the row, so the
    // click lands on a name that has no group any more.
    store.Groups().EraseGroup("Alpha");
    dialogs.Clear();
    ClickGroup("Alpha");
    EXPECT_TRUE(ProgLines().isEmpty());
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"error", "The group Alpha no longer exists: another copy of "
                                                           "Runbolt or runbolt-groups has deleted or renamed it"}}));
}

TEST_F(GrpsWindow, ALongNameIsLookedUpWhole) {
    // The first fifty characters are the other group's whole name. A lookup cut off at fifty would
    // find that group and show "short.exe" and "short2.exe" instead.
    const std::string shortName(50, 'n');
    const std::string longName = shortName + "-and-more-after-fifty";
    WriteGroup(shortName, {"c:\\short.exe", "c:\\short2.exe"});
    WriteGroup(longName, {"c:\\long.exe", "c:\\long2.exe"});
    Open();
    ClickGroup(QString::fromStdString(longName));
    EXPECT_EQ(ProgLines(), QStringList({"long.exe", "long2.exe"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GrpsWindow, TheKeyboardSelectsGroupsToo) {
    WriteGroup("Alpha", {"c:\\a.exe", "c:\\a2.exe"});
    WriteGroup("Beta", {"c:\\b.exe", "c:\\b2.exe"});
    Open();
    ClickGroup("Alpha");
    // Moves the selection from the first row to the second without a click, so the details have to
    // follow the selection and not the mouse.
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(ProgLines(), QStringList({"b.exe", "b2.exe"}));
}

TEST_F(GrpsWindow, TakingTheSelectionAwayShowsNothingAndReportsNothing) {
    WriteGroup("Alpha", {"c:\\a.exe", "c:\\a2.exe"});
    Open();
    ClickGroup("Alpha");
    const QModelIndex alpha = List()->model()->index(0, 0);
    // A Ctrl+click on the selected row of a single-selection list takes the selection away; a
    // plain click would leave it there.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::ControlModifier, List()->visualRect(alpha).center());
    ASSERT_TRUE(Selected().isEmpty());
    EXPECT_TRUE(ProgLines().isEmpty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GrpsWindow, ReloadingKeepsTheDetailsAndSelectsNothing) {
    WriteGroup("Alpha", {"c:\\a.exe", "c:\\a2.exe"});
    Open();
    ClickGroup("Alpha");
    // Reads the list again, which drops the selection. The details stay, unlike when the user
    // clears the selection with Ctrl+click.
    Reactivate();
    EXPECT_TRUE(Selected().isEmpty());
    EXPECT_EQ(ProgLines(), QStringList({"a.exe", "a2.exe"}));
    // A modal dialog closing, or a return from another program, does not reload.
    WriteGroup("Beta", {"c:\\b.exe", "c:\\b2.exe"});
    // Tells the tracker of an activation directly, without what Reactivate() does, so Beta is in
    // the store but not yet in the list.
    activation.WindowActivated(form.get());
    EXPECT_EQ(Items(), QStringList({"Alpha"}));
}

TEST_F(GrpsWindow, AGroupWrittenByAnotherProcessIsListedAtTheNextActivation) {
    WriteGroup("Mine", {"c:\\a.exe", "c:\\b.exe"});
    Open();
    ASSERT_TRUE(WriteGroupAsAnotherCopy(store, "Theirs", {"c:\\x.exe", "c:\\y.exe"}));
    // Before the activation the list still shows what Open() read, so the new row further down can
    // only come from the reload.
    EXPECT_EQ(Items(), QStringList({"Mine"}));
    Reactivate();
    EXPECT_EQ(Items(), QStringList({"Mine", "Theirs"}));
    ClickGroup("Theirs");
    EXPECT_EQ(ProgLines(), QStringList({"x.exe", "y.exe"}));
}

TEST_F(GrpsWindow, ButtonsAndMenuItemsAskForTheOtherWindows) {
    Open();
    // Open() over an empty store has already given the message that there are no groups; it is
    // dropped so that the last check sees only what the buttons and menu items cause.
    dialogs.Clear();
    QSignalSpy add(form.get(), &TForm2::AddGroupRequested);
    QSignalSpy about(form.get(), &TForm2::AboutRequested);
    QSignalSpy order(form.get(), &TForm2::OrderRequested);
    Press("AddGroup");
    EXPECT_EQ(add.count(), 1);
    Find<QAction>("About1")->trigger();
    EXPECT_EQ(about.count(), 1);
    Find<QAction>("Order1")->trigger();
    EXPECT_EQ(order.count(), 1);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GrpsWindow, SetsTheHelpFileAndTheHintPauseWhenCreated) {
    Open();
    EXPECT_EQ(help.HelpFile(), "rbt95.hlp");
    EXPECT_EQ(HintPause(), 2000);
}

TEST_F(GrpsWindow, HelpMenuOpensTheHelpAtItsTopics) {
    TempDir folder;
    {
        // The inner block closes the stream before the help looks for the document, so the whole
        // text is on disk by then.
        std::ofstream document(folder.path() / "rbt95.html");
        document << "<html><body><h1><a name=\"Contents\">Contents</a></h1><p>Groups.</p>" << std::string(200, '\n')
                 << "<h1><a name=\"Support\">Support</a></h1><p>Help.</p></body></html>";
    }
    help.SetSearchPath({QString::fromStdString(folder.path().string())});
    Open();
    dialogs.Clear();
    for (const char* topic : {"Contents", "Support"}) {
        SCOPED_TRACE(topic);
        // The topic makes both names: "Contents" triggers the action Contents1 and is then the
        // fragment expected in the help window's address.
        Find<QAction>((std::string(topic) + "1").c_str())->trigger();
        ASSERT_NE(help.Window(), nullptr);
        EXPECT_EQ(help.Window()->source().fragment(), topic);
    }
    EXPECT_TRUE(dialogs.shown.empty());
    help.Window()->close();
}

TEST_F(GrpsWindow, AMissingHelpDocumentIsReported) {
    TempDir empty;
    // Points the help at a folder with nothing in it, so the result does not depend on a help
    // document installed on the machine.
    help.SetSearchPath({QString::fromStdString(empty.path().string())});
    Open();
    dialogs.Clear();
    Find<QAction>("Contents1")->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "report");
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("Cannot find the help file rbt95.html"));
}

TEST_F(GrpsWindow, ClosingReleasesTheStoreAndEndsTheProgramWhileOtherWindowsAreShown) {
    WriteGroup("Alpha", {"c:\\a.exe", "c:\\b.exe"});
    Open();
    // With another window still on screen, Qt does not quit because the last window closed; the
    // program ends only if closing the Groups window ends it.
    otherWindow.show();
    // The close runs inside the event loop; a program that does not end is stopped with another code.
    QTimer::singleShot(0, form.get(), [this] { Press("Button1"); });
    // The guard against a hang: if the close does not end the loop, this does after five seconds,
    // and the 99 fails the comparison with 0 below.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(form->isVisible());
    otherWindow.hide();
    // The handle is gone: a later reload is reported, not crashed on.
    dialogs.Clear();
    Reactivate();
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"report", "The group store is not open."}}));
}

} // namespace
