// SPDX-License-Identifier: GPL-3.0-or-later
// Edit Group: the Groups window opens a group in the Create Group window, which saves it back whole; the two
// windows connected as the program connects them.
#include "GrpsFixture.h"

#include "FaultyHive.h"
#include "forms/GroupWindows.h"
#include "forms/sel.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <functional>
#include <optional>

using namespace runbolt;
using namespace runbolt::test;

namespace {

// The title while no group is being edited. Tests compare with it to see that the window has gone
// back to making a new group.
const QString kCreateCaption = QStringLiteral("RBT............Create Group");
// The question put before anything is saved. Its presence in the texts of the dialogs tells how
// far a save got: a refusal without it came from the checks made before asking.
const QString kHappy = QStringLiteral("Are you happy with these settings ?");

struct EditGroup : GrpsFixture {
    const std::vector<std::string> games{"c:\\games\\doom.exe", "c:\\games\\quake.exe"};
    const std::vector<std::string> tools{"c:\\tools\\edit.com", "c:\\tools\\grep.exe"};
    // Declared before create, which is built from it: members are destroyed in reverse order, so
    // these services outlive the window.
    std::unique_ptr<Services> createServices;
    std::unique_ptr<TForm1> create;

    // "Games" (with a value and a subkey the program never writes) and "Tools", both windows open and connected,
    // "Games" clicked.
    void OpenBoth(KeyStore* hive = nullptr) {
        WriteGroup("Games", games);
        RawGroup("Games")->writeValue("Icon", Value{ValueType::Binary, {1, 2, 3}});
        RawGroup("Games\\Saves")->writeValue("slot", Value::dword(7));
        WriteGroup("Tools", tools);
        Open(hive);
        // A hive passed in by a test has to reach this window as well as the Groups window,
        // because this is the one that saves; without it an injected fault would not touch the
        // save.
        createServices = std::make_unique<Services>(hive ? Over(*hive) : services);
        create = std::make_unique<TForm1>(*createServices, form.get());
        ConnectGroupWindows(*form, *create, errors);
        ClickGroup("Games");
        // Tests compare the whole list of dialogs, so whatever opening and clicking showed must
        // not count.
        dialogs.Clear();
    }
    // Checks that each dialog still recorded belonged to one of the two windows. The loop comes
    // before the reset because the owners are compared with create, and create goes here because
    // it was constructed with a pointer to the Groups window, which the base fixture holds.
    void TearDown() override {
        for (const Shown& box : dialogs.shown)
            EXPECT_TRUE(box.owner && (box.owner->window() == form.get() || box.owner->window() == create.get()))
                << box.text.toStdString();
        create.reset();
    }
    template <typename T> T* InCreate(const char* name) const { return Control<T>(*create, name); }
    QPlainTextEdit* Files() const { return InCreate<QPlainTextEdit>("Files"); }
    QLineEdit* Name() const { return InCreate<QLineEdit>("Edit1"); }
    QStringList FileLines() const { return create->Lines(); }
    void PressInCreate(const char* button) { QTest::mouseClick(InCreate<QPushButton>(button), Qt::LeftButton); }
    // Replaces the whole list and leaves the cursor at its end, as after typing. setPlainText also
    // empties the undo history, which the test of moving lines relies on.
    void SetLines(const QString& text) {
        Files()->setPlainText(text);
        Files()->moveCursor(QTextCursor::End);
    }
    // The person switches to the window (from another of the program's windows).
    void ActivateCreate() { activation.WindowActivated(create.get()); }
    void ActivateGroups() { activation.WindowActivated(form.get()); }
    // The person comes back to the Groups window, which the keys then reach (a reload leaves nothing selected).
    void GroupsActive() {
        // The window is shown before its activation is reported, so that it can take the keys by
        // the time the caller sends them.
        ShowActive(*form);
        ActivateGroups();
    }
    void PressCtrlE() { QTest::keyClick(List(), Qt::Key_E, Qt::ControlModifier); }
    // Opens "Games" with Ctrl+E, as the person would, and checks it is there to edit.
    void EditGames() {
        // The order matters: activation may reload the list and drop the selection, so the click
        // on Games comes after it. A failed ASSERT below returns from this helper only, not from
        // the test that called it; the dialog texts in the message then say why the window did not
        // open.
        GroupsActive();
        ClickGroup("Games");
        dialogs.Clear();
        PressCtrlE();
        ASSERT_TRUE(create->isVisible()) << dialogs.Texts().join("; ").toStdString();
        ASSERT_TRUE(create->Editing()) << dialogs.Texts().join("; ").toStdString();
        ActivateCreate();
        dialogs.Clear();
    }
    // A snapshot of the group's values and subkeys. It is held apart from the store, so a test can
    // take one before a save, alter it into what the save should give, and compare it with a
    // second one taken afterwards.
    KeyImage Image(const std::string& group) { return KeyImage::Of(*RawGroup(group)); }
    // Asks the store and not the window's list, so the result shows what was really written, with
    // names spelled as stored. Tests expect them in name order, for example Fun, Games, Tools.
    std::vector<std::string> StoredGroups() {
        std::vector<std::string> names;
        store.Groups().ListGroups(names);
        return names;
    }
    // Chooses the item of the list's context menu whose text starts with text, opened on the group's row.
    void ChooseFromMenu(const QString& group, const QString& text) {
        ClickGroup(group);
        const QPoint at = List()->visualRect(List()->model()->index(Items().indexOf(group), 0)).center();
        QTest::mouseClick(List()->viewport(), Qt::RightButton, {}, at);
        bool chosen = false;
        // Queued before the menu is opened, because control stays inside sendEvent for as long as
        // the menu is up. The timer then fires from the menu's own event loop, where the menu is
        // the active popup.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // The ampersand that marks a menu item's shortcut letter is taken out before
            // comparing. text() returns a copy, so the action itself keeps its mark.
            for (QAction* action : menu->actions())
                if (action->text().remove(QLatin1Char('&')).startsWith(text)) {
                    // actionGeometry is in the menu's own coordinates, which is what a click sent
                    // to the menu needs. Clicking the item, rather than triggering the action,
                    // closes the menu as it would for a person.
                    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                    chosen = true;
                    return;
                }
            // With no item matching, the menu has to be closed here; otherwise sendEvent would not
            // return and the test would hang instead of failing at the check of chosen.
            menu->close();
        });
        // A right click and a request for a context menu are separate events in Qt, so both are
        // sent, at the same point. The viewport receives them because visualRect gives viewport
        // coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, List()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(List()->viewport(), &event);
        EXPECT_TRUE(chosen) << "no menu item " << text.toStdString();
    }
};

TEST_F(EditGroup, CtrlEADoubleClickAndTheListsMenuOpenTheGroupAsStored) {
    // A group another program left with a gap: the missing entry is an empty line, kept as a line.
    auto gap = RawGroup("Gappy");
    gap->writeValue("1", Value::string("c:\\a.exe"));
    gap->writeValue("3", Value::string("c:\\c.exe"));
    // The count says four while only entries 1 and 3 exist, so the window must show four lines
    // with the second and the fourth empty. The number of lines comes from the count and not from
    // the values found.
    gap->writeValue("Nos", Value::string("4"));
    OpenBoth();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Ctrl+E", [&] { PressCtrlE(); }},
        {"a double-click",
         [&] {
             const QPoint at = List()->visualRect(List()->model()->index(Items().indexOf("Gappy"), 0)).center();
             QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, at);
         }},
        {"the list's menu", [&] { ChooseFromMenu("Gappy", "Edit Group"); }},
    };
    for (const auto& [what, open] : ways) {
        SCOPED_TRACE(what);
        // Hidden again for each way of opening, so that being visible afterwards is the work of
        // that way and not left over from the one before.
        create->hide();
        GroupsActive();
        ClickGroup("Gappy");
        dialogs.Clear();
        open();
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.Texts().join("; ").toStdString();
        ASSERT_TRUE(create->isVisible());
        // Activation is reported before the fields are read, since it must not empty a window that
        // has just been given a group to edit.
        ActivateCreate();
        EXPECT_EQ(FileLines(), QStringList({"c:\\a.exe", "", "c:\\c.exe", ""}));
        EXPECT_EQ(Name()->text(), "Gappy");
        EXPECT_EQ(create->windowTitle(), "RBT............Edit Group Gappy");
        create->close();
        EXPECT_FALSE(create->Editing()) << "closing the window drops the edit";
        EXPECT_EQ(create->windowTitle(), kCreateCaption);
    }

    // A window left minimised comes back to show the group.
    create->showMinimized();
    GroupsActive();
    ClickGroup("Gappy");
    PressCtrlE();
    EXPECT_TRUE(create->isVisible());
    // A minimised window still counts as visible in Qt, so the check above would pass without the
    // window having been restored.
    EXPECT_FALSE(create->isMinimized());
    create->close();

    // Nothing selected: said, and nothing opens.
    GroupsActive();
    // Cleared after the window is made active, so that nothing done on activation can bring a
    // selection back before the key is pressed.
    List()->selectionModel()->clearSelection();
    dialogs.Clear();
    PressCtrlE();
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"information", "You must select a Group to edit"}}));
    EXPECT_FALSE(create->isVisible());
}

TEST_F(EditGroup, TheListsMenuRenamesAndDeletesAsTheButtonsDo) {
    OpenBoth();
    // An empty optional answers the prompt without a name. The prompt must offer the present name,
    // and Games must still be stored under it at the end of the test.
    dialogs.inputs = {std::nullopt};
    ChooseFromMenu("Games", "Rename Group");
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"input", "Rename Group\nNew Name\nGames"}}));
    dialogs.Clear();
    dialogs.confirmations = {Answer::Yes};
    ChooseFromMenu("Tools", "Delete Group");
    EXPECT_EQ(dialogs.Texts(),
              QStringList({"Are you sure you want to delete the group Tools", "Tools has been deleted sucessfully"}));
    EXPECT_EQ(StoredGroups(), std::vector<std::string>({"Games"}));
}

TEST_F(EditGroup, SaveReplacesTheListKeepsTheRestAndTheGroupsWindowShowsTheGroupAsSaved) {
    const struct {
        const char* what;
        QString lines, name;
        std::vector<std::string> entries;
        QStringList shown; // Applications in Group afterwards
    } rows[] = {
        {"a program added",
         "c:\\games\\doom.exe\nc:\\games\\quake.exe\nc:\\games\\hexen.exe\n",
         "Games",
         {"c:\\games\\doom.exe", "c:\\games\\quake.exe", "c:\\games\\hexen.exe"},
         {"doom.exe", "quake.exe", "hexen.exe"}},
        {"the order changed and renamed",
         "c:\\games\\quake.exe\nc:\\games\\doom.exe",
         "Fun",
         {"c:\\games\\quake.exe", "c:\\games\\doom.exe"},
         {"quake.exe", "doom.exe"}},
        {"only the name's case",
         "c:\\games\\doom.exe\nc:\\games\\quake.exe\n",
         "GAMES",
         games,
         {"doom.exe", "quake.exe"}},
    };
    OpenBoth();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // An earlier row may have left the group under another name, as the second leaves it as
        // Fun, so everything but Tools goes before Games is written afresh. The loop runs over a
        // returned copy of the names, which erasing does not disturb.
        for (const auto& name : StoredGroups())
            if (name != "Tools")
                store.Groups().EraseGroup(name);
        WriteGroup("Games", games);
        RawGroup("Games")->writeValue("Icon", Value{ValueType::Binary, {1, 2, 3}});
        RawGroup("Games\\Saves")->writeValue("slot", Value::dword(7));
        // Built from the group as it stands, so the Icon value and the Saves subkey are part of
        // what must survive. Only the numbered entries and the count are then replaced: for
        // hexen.exe as third line, value 3 is added and Nos becomes 3.
        KeyImage expected = Image("Games");
        expected.values.erase("2");
        for (std::size_t i = 0; i < row.entries.size(); ++i)
            expected.values[std::to_string(i + 1)] = Value::string(row.entries[i]);
        expected.values["Nos"] = Value::string(std::to_string(row.entries.size()));
        // The store was rewritten directly, behind the window's back, so the Groups window is
        // activated to take up the new state before a group is clicked.
        ActivateGroups();
        EditGames();

        // A newline at the end adds no entry: the first row has three lines with a final newline
        // and is stored as three entries, while the second has two lines without one and is stored
        // as two.
        SetLines(row.lines);
        Name()->setText(row.name);
        dialogs.confirmations = {Answer::Yes};
        PressInCreate("Save");
        EXPECT_EQ(dialogs.Texts(), QStringList({kHappy, row.name + " save sucsseful"}));
        std::vector<std::string> stored{row.name.toStdString(), "Tools"};
        // The old name has to be gone. In the GAMES row only the spelling differs, and the store
        // treats such names as equal, so the save must not take the group itself for another one
        // that already has the name.
        EXPECT_EQ(StoredGroups(), stored);
        EXPECT_TRUE(Image(row.name.toStdString()) == expected) << "the new list, every other value and subkey kept";
        // Both fields emptied for the next group, and the window is for a new group again.
        EXPECT_TRUE(FileLines().isEmpty());
        EXPECT_TRUE(Name()->text().isEmpty());
        EXPECT_EQ(create->windowTitle(), kCreateCaption);
        EXPECT_FALSE(create->Editing());
        // The Groups window selects the group and shows its files as saved.
        ASSERT_EQ(Selected().size(), 1);
        // The Groups window has not been activated since the save, so the selection and the file
        // list come from the connection between the two windows and not from a reload on
        // switching.
        EXPECT_EQ(Selected().front().data().toString(), row.name);
        EXPECT_EQ(ProgLines(), row.shown);
    }
}

TEST_F(EditGroup, ANameAndLinesThatAreNotUtf8AreSavedBackWithTheirBytes) {
    // The byte ff occurs in no valid UTF-8 text, and e9 followed by a full stop is a broken
    // sequence, so neither the name nor the first entry can pass through a QString and come back
    // unchanged.
    const std::string name = "Old \xff games";
    const std::vector<std::string> entries{"c:\\caf\xe9.exe", "c:\\b.exe"};
    // The registry keeps names as UTF-16: there, a name that is not UTF-8 cannot be stored to begin with.
    try {
        WriteGroup(name, entries);
    } catch (const StoreError&) {
        GTEST_SKIP() << "the store takes no name that is not UTF-8";
    }
    // Checked before OpenBoth adds Games and Tools, while this group should be the only one in the
    // store.
    if (StoredGroups() != std::vector<std::string>{name})
        GTEST_SKIP() << "the store keeps no name that is not UTF-8 as it was written";
    OpenBoth();
    GroupsActive();
    // The list shows the name as Qt decodes it, with a replacement character for the bad byte, so
    // the row is looked up by that form. The window therefore has to remember the stored bytes:
    // saving the text of its name field would rename the group.
    ClickGroup(QString::fromStdString(name));
    PressCtrlE();
    ActivateCreate();
    dialogs.Clear();
    // Saved as opened, it is the same group with the same entries, not one renamed to how its name reads.
    dialogs.confirmations = {Answer::Yes};
    PressInCreate("Save");
    EXPECT_EQ(dialogs.shown.size(), 2u) << dialogs.Texts().join("; ").toStdString();
    // Compared byte for byte: a name rebuilt from the displayed text would hold the three bytes of
    // the replacement character where ff was.
    EXPECT_EQ(StoredGroups(), std::vector<std::string>({"Games", name, "Tools"}));
    EXPECT_EQ(store.Groups().ReadEntry(name, "1", "Error"), entries[0]);
}

TEST_F(EditGroup, SaveRunsTheChecksCreateRunsAndChangesNothingWhenOneFails) {
    const struct {
        const char* what;
        QString lines, name;
        QString message;
        // Which field the failed check empties: the list when the list is at fault, the name when
        // it is taken or cannot be stored, and neither when there was no name at all.
        bool linesCleared, nameCleared;
    } rows[] = {
        {"an empty list", "", "Games", "You cannot have an empty Group !", true, false},
        {"one program", "c:\\games\\doom.exe\n", "Games", "Sorry - you cannot have a 1 program Group", true, false},
        {"no name", "c:\\a.exe\nc:\\b.exe", "", "You must have a name for this Group", false, false},
        {"another group's name, as the store compares names", "c:\\a.exe\nc:\\b.exe", "tOOLS",
         "A group with this name already exists - please choose another name", false, true},
        {"a name the store cannot take", "c:\\a.exe\nc:\\b.exe", "Old\\New",
         "A group name cannot contain \"\\\" - please choose another name", false, true},
        {"a name too long", "c:\\a.exe\nc:\\b.exe", QString(256, QLatin1Char('n')),
         "A group name cannot be longer than 255 characters - please choose another name", false, true},
    };
    OpenBoth();
    const KeyImage before = Image("Games");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row opens the group afresh, because the row before it altered the fields and closed
        // the window.
        EditGames();
        SetLines(row.lines);
        Name()->setText(row.name);
        PressInCreate("Save");
        // Just the one message: the check fails before the question is put, so no answer is queued
        // for it.
        EXPECT_EQ(dialogs.Texts(), QStringList({row.message}));
        // A field also counts as empty when the row set it so. The row without a name clears
        // nothing, yet its name field is empty afterwards.
        EXPECT_EQ(FileLines().isEmpty(), row.linesCleared || row.lines.isEmpty());
        EXPECT_EQ(Name()->text().isEmpty(), row.nameCleared || row.name.isEmpty());
        EXPECT_TRUE(create->Editing()) << "the edit stays open";
        EXPECT_EQ(StoredGroups(), std::vector<std::string>({"Games", "Tools"}));
        EXPECT_TRUE(Image("Games") == before);
        create->close();
    }
    // No at the question keeps everything, in the window and in the store.
    EditGames();
    SetLines("c:\\x.exe\nc:\\y.exe");
    dialogs.confirmations = {Answer::No};
    PressInCreate("Save");
    EXPECT_EQ(dialogs.Texts(), QStringList({kHappy}));
    EXPECT_EQ(FileLines(), QStringList({"c:\\x.exe", "c:\\y.exe"}));
    EXPECT_TRUE(Image("Games") == before);
}

TEST_F(EditGroup, SaveSaysWhatAnotherProgramDidAndChangesNothing) {
    const QString gone = "The group Games no longer exists: another copy of Runbolt or runbolt-groups has deleted or "
                         "renamed it";
    const QString changed = "The group Games has been changed by another copy of Runbolt or runbolt-groups since you "
                            "opened it here: nothing was saved. Close this window and edit the group again to start "
                            "from what it holds now";
    const QString taken = "A group with this name already exists - please choose another name";
    const struct {
        const char* what;
        bool whileConfirming; // else before Save is pressed
        std::function<void(GroupStore&)> meanwhile;
        QStringList texts;
        std::vector<std::string> after;
        std::string holder; // the group as the other program left it, which the save must not touch ("" for none)
    } rows[] = {
        {"deleted", false, [](GroupStore& other) { other.EraseGroup("Games"); }, {gone}, {"Tools"}, ""},
        {"renamed",
         false,
         [](GroupStore& other) { other.RenameGroup("Games", "Old"); },
         {gone},
         {"Old", "Tools"},
         "Old"},
        {"changed",
         false,
         [](GroupStore& other) { other.WriteEntry("Games", "1", "c:\\new.exe"); },
         {changed},
         {"Games", "Tools"},
         "Games"},
        {"the new name taken",
         false,
         [](GroupStore& other) { other.WriteEntry("Fun", "Nos", "0"); },
         {taken},
         {"Fun", "Games", "Tools"},
         "Games"},
        {"deleted while the question was open",
         true,
         [](GroupStore& other) { other.EraseGroup("Games"); },
         {kHappy, gone},
         {"Tools"},
         ""},
        {"changed while the question was open",
         true,
         [](GroupStore& other) { other.WriteEntry("Games", "Other", "x"); },
         {kHappy, changed},
         {"Games", "Tools"},
         "Games"},
        {"the new name taken while the question was open",
         true,
         [](GroupStore& other) { other.WriteEntry("FUN", "Nos", "0"); },
         {kHappy, taken},
         {"FUN", "Games", "Tools"},
         "Games"},
    };
    OpenBoth();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Rows leave groups such as Old, Fun or FUN behind, and a leftover Fun would make the next
        // row's new name look taken.
        for (const auto& name : StoredGroups())
            store.Groups().EraseGroup(name);
        WriteGroup("Games", games);
        WriteGroup("Tools", tools);
        ActivateGroups();
        EditGames();
        SetLines("c:\\x.exe\nc:\\y.exe");
        // Every row tries to rename as it saves, so one setup serves both for a group that has
        // gone or changed and for a new name that somebody else takes first.
        Name()->setText("Fun");
        std::optional<KeyImage> left;
        const auto act = [&] {
            // A second store object over the same storage plays the other program. The image is
            // taken straight after its change, so any later difference is the work of the save.
            // For the two rows that delete the group there is none to compare, and left stays
            // empty.
            GroupStore other = store.Groups();
            row.meanwhile(other);
            if (!row.holder.empty())
                left = Image(row.holder);
        };
        // Run while the question is open, the change comes after the first checks have passed. The
        // save must therefore check again after Yes, or it would overwrite what the other program
        // did in the meantime.
        if (row.whileConfirming)
            dialogs.whileConfirming = act;
        else
            act();
        dialogs.confirmations = {Answer::Yes};
        PressInCreate("Save");
        // The callback refers to locals of this turn of the loop, so it is dropped before they go.
        // The queued Yes is dropped too, as rows refused before the question do not use it.
        dialogs.whileConfirming = nullptr;
        dialogs.confirmations.clear();
        EXPECT_EQ(dialogs.Texts(), row.texts);
        EXPECT_EQ(StoredGroups(), row.after);
        if (left) {
            EXPECT_TRUE(Image(row.holder) == *left) << "as the other program left it";
        }
        EXPECT_EQ(FileLines(), QStringList({"c:\\x.exe", "c:\\y.exe"})) << "the lines stay to be copied";
        EXPECT_TRUE(create->Editing());
        create->close();
    }
}

TEST_F(EditGroup, AStoreThatRefusesTheSaveIsReportedAndTheGroupKeptWhole) {
    store.Groups(); // the root exists before the faulty hive is made over it
    FaultyHive faulty(*store.hive);
    OpenBoth(&faulty);
    // Taken before the fault is set, and the fault is set after the group is opened, so only the
    // save can run into it.
    const KeyImage before = Image("Games");
    EditGames();
    SetLines("c:\\x.exe\nc:\\y.exe\nc:\\z.exe");
    // Games holds two entries, so value 3 is needed only by the new list's third line. A save that
    // writes in order has dealt with 1 and 2 by the time this fails, and the comparison below
    // shows that no half-written list is left under the name.
    faulty.faults = {{Call::WriteValue, "3", 0, KeyStatus::IoError, "disk full"}};
    dialogs.confirmations = {Answer::Yes};
    PressInCreate("Save");
    // An ASSERT, because the lines below index the second dialog.
    ASSERT_EQ(dialogs.shown.size(), 2u) << dialogs.Texts().join("; ").toStdString();
    EXPECT_EQ(dialogs.shown[1].kind, "report");
    EXPECT_EQ(dialogs.shown[1].text, "The group Games could not be saved.");
    EXPECT_NE(dialogs.shown[1].details.indexOf("disk full"), -1) << dialogs.shown[1].details.toStdString();
    EXPECT_TRUE(Image("Games") == before);
    EXPECT_EQ(FileLines(), QStringList({"c:\\x.exe", "c:\\y.exe", "c:\\z.exe"}));
    EXPECT_TRUE(create->Editing());
}

TEST_F(EditGroup, SwitchingWindowsKeepsTheEditAddGroupAndClosingDropIt) {
    OpenBoth();
    EditGames();
    SetLines("c:\\games\\doom.exe\nc:\\typed.exe\n");
    // To the Groups window and back: the edit is as it was.
    ActivateGroups();
    ActivateCreate();
    EXPECT_EQ(FileLines(), QStringList({"c:\\games\\doom.exe", "c:\\typed.exe"}));
    EXPECT_EQ(Name()->text(), "Games");
    EXPECT_TRUE(create->Editing());

    // Add Group, the window still shown: a new group, empty.
    ActivateGroups();
    Press("AddGroup");
    EXPECT_FALSE(create->Editing());
    EXPECT_TRUE(FileLines().isEmpty());
    EXPECT_TRUE(Name()->text().isEmpty());
    EXPECT_EQ(create->windowTitle(), kCreateCaption);

    // Close, by the button and by the title bar's box: the edit is dropped, and the window opens empty again.
    for (const bool button : {true, false}) {
        SCOPED_TRACE(button ? "Close" : "the close box");
        ActivateGroups();
        EditGames();
        if (button)
            PressInCreate("BitBtn2");
        else
            create->close();
        EXPECT_FALSE(create->isVisible());
        EXPECT_FALSE(create->Editing());
        ActivateGroups();
        Press("AddGroup");
        ActivateCreate();
        EXPECT_TRUE(FileLines().isEmpty());
        EXPECT_TRUE(Name()->text().isEmpty());
        EXPECT_EQ(create->windowTitle(), kCreateCaption);
        // Left hidden so that in the next turn EditGames proves that Ctrl+E opens the window
        // again.
        create->hide();
    }
    // Nothing of the dropped edits reached the store.
    EXPECT_EQ(store.Groups().ReadEntry("Games", "2", "Error"), games[1]);
    // EditGames cleared the record in the last turn, so this covers what came after it: closing a
    // window with an edit open asks and reports nothing.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.Texts().join("; ").toStdString();
}

TEST_F(EditGroup, AltUpAndAltDownMoveTheLineWithTheCursorInCreateAndInEdit) {
    const struct {
        const char* what;
        int line; // the cursor's line, from 0
        Qt::Key key;
        QStringList after;
        int cursorLine; // afterwards
    } rows[] = {
        {"the second line up", 1, Qt::Key_Up, {"b", "a", "c"}, 0},
        {"the second line down", 1, Qt::Key_Down, {"a", "c", "b"}, 2},
        {"the first line up: nothing", 0, Qt::Key_Up, {"a", "b", "c"}, 0},
        {"the last line down: nothing", 2, Qt::Key_Down, {"a", "b", "c"}, 2},
        {"the empty line after the last: nothing", 3, Qt::Key_Up, {"a", "b", "c"}, 3},
    };
    OpenBoth();
    for (const bool editing : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(editing ? "Edit: " : "Create: ") + row.what);
            if (editing) {
                EditGames();
            } else {
                // Closing drops whatever the previous row left, and Add Group then opens the
                // window for a new group, so both modes start each row from a known state.
                create->close();
                Press("AddGroup");
                ActivateCreate();
            }
            SetLines("a\nb\nc\n");
            QTextCursor cursor(Files()->document()->findBlockByNumber(row.line));
            cursor.movePosition(QTextCursor::EndOfBlock);
            Files()->setTextCursor(cursor);
            Files()->setFocus();
            QTest::keyClick(Files(), row.key, Qt::AltModifier);
            EXPECT_EQ(FileLines(), row.after);
            EXPECT_EQ(Files()->textCursor().blockNumber(), row.cursorLine);
            // The cursor was put at the end of its line, which is position 1 in a line of one
            // letter and 0 in the empty one, and it must keep that position as the line moves.
            EXPECT_EQ(Files()->textCursor().positionInBlock(), row.line == 3 ? 0 : 1) << "where it was in its line";
            // One undo puts the list back.
            Files()->undo();
            // Setting the text reset the undo history, so the move is the only step there is to
            // undo. In the rows where nothing moved there is no step, and the list must simply
            // stay as it is.
            EXPECT_EQ(FileLines(), QStringList({"a", "b", "c"}));
        }
    }
}

TEST_F(EditGroup, AGroupThatCannotBeEditedWholeIsRefusedAndNothingOpens) {
    OpenBoth();
    GroupStore groups = store.Groups();
    // Only the count is raised, to 100001, while the group still holds its two entries. The
    // refusal has to come from the count alone, so the test needs no huge group.
    groups.WriteEntry("Games", "Nos", std::to_string(kMaxGroupLines + 1));
    GroupsActive();
    ClickGroup("Games");
    dialogs.Clear();
    PressCtrlE();
    EXPECT_EQ(dialogs.Texts(),
              QStringList({"The group Games says it holds 100001 entries, more than the 100000 that can be edited"}));
    EXPECT_FALSE(create->isVisible());

    // Erased without activating the Groups window again, so its list still shows Games as selected
    // and Ctrl+E asks for a group that the store no longer has.
    groups.EraseGroup("Games");
    dialogs.Clear();
    PressCtrlE();
    EXPECT_EQ(dialogs.Texts(), QStringList({"The group Games no longer exists: another copy of Runbolt or "
                                            "runbolt-groups has deleted or renamed it"}));
    EXPECT_FALSE(create->isVisible());
}

} // namespace
