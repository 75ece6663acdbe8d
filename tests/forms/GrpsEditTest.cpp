// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting and renaming groups from the Groups window: the confirmations, the messages and the store afterwards.
#include "GrpsFixture.h"

#include "FaultyHive.h"
#include "UnusableGroupName.h"
#include "store/KeyStore.h"

#include <QLocale>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextLine>
#include <functional>
#include <optional>

using namespace runbolt;
using namespace runbolt::test;

namespace {

// Refuses deleting the key at path (every key when path is empty), as when another program holds it.
Fault Undeletable(const std::string& path = {}) {
    // An empty path turns into nullopt, which matches every key. The text "access denied" comes
    // back as the details of the report box, so the tests that use this fault compare against that
    // wording.
    return Fault{Call::DeleteKey, path.empty() ? std::nullopt : std::optional<std::string>(path), 0,
                 KeyStatus::AccessDenied, "access denied"};
}

// Whether line shows its characters from left to right in the order they are written, as a person reads them: a
// character an override or a right-to-left run moves stands left of one written before it.
bool ReadsInWrittenOrder(const QTextLine& line, int length) {
    // Each caret position is compared with the next, up to the one after the last character: for
    // "ab" that is 0 with 1, then 1 with 2. Equal positions pass, since a mark without width does
    // not move the caret. An empty text passes too.
    for (int i = 0; i < length; ++i)
        if (line.cursorToX(i + 1) < line.cursorToX(i))
            return false;
    return true;
}

// text as a message box lays it out on one line in font.
bool ReadsInWrittenOrder(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    // The line can only be created between beginLayout and endLayout. It is given no width, so
    // ending the layout puts the whole text on it and no part wraps out of the measurement.
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // The QTextLine refers to data inside layout, so it is measured here while layout still exists
    // and is not handed back to the caller.
    return ReadsInWrittenOrder(line, static_cast<int>(text.size()));
}

struct GrpsEdit : GrpsFixture {
    // Each path is stored as an entry numbered from 1, so games[0] is entry "1" and games[1] is
    // entry "2". The two groups share no path, so reading one entry back tells which group's files
    // lie under a name.
    const std::vector<std::string> games{"c:\\games\\doom.exe", "c:\\games\\quake.exe"};
    const std::vector<std::string> tools{"c:\\tools\\edit.com", "c:\\tools\\grep.exe"};

    // "Games" and "Tools" listed, "Games" clicked and its files shown.
    void OpenWithGamesClicked(KeyStore* hive = nullptr) {
        // Both groups are written before the window opens, so its first listing already holds
        // them.
        WriteGroup("Games", games);
        WriteGroup("Tools", tools);
        Open(hive);
        ClickGroup("Games");
        // A failed ASSERT returns from this helper only: the test that called it goes on, with the
        // log not yet cleared.
        ASSERT_EQ(ProgLines(), QStringList({"doom.exe", "quake.exe"}));
        dialogs.Clear();
    }
    // A fresh window over a store holding only "Games" and "Tools", for the next row of a table.
    void StartOverWithGamesClicked() {
        // The window goes first, so it is not open while its groups are erased. Everything stored
        // is erased, not just "Games" and "Tools", because the previous row may have left its
        // group under another name.
        form.reset();
        // StoredGroups returns a vector of its own, so erasing groups does not disturb the names
        // being walked.
        for (const auto& name : StoredGroups())
            store.Groups().EraseGroup(name);
        OpenWithGamesClicked();
    }
    // Clicks the group, deletes it answering Yes, and checks the two messages, which show the name as shown.
    void DeleteSaying(const QString& group, const QString& shown) {
        // The name to click is the one the list's model holds, which differs from shown when the
        // name has direction controls. The log is cleared after the click, so a box the click
        // raises is not counted with the deletion's.
        ClickGroup(group);
        dialogs.Clear();
        dialogs.confirmations = {Answer::Yes};
        Press("DeleteGroup");
        // More than two boxes are allowed, because the reload after a deletion may add its own:
        // when the last group goes, "There are no groups to show !" follows. Only the first two
        // are compared.
        ASSERT_GE(dialogs.shown.size(), 2u);
        EXPECT_EQ(std::vector<Shown>(dialogs.shown.begin(), dialogs.shown.begin() + 2),
                  std::vector<Shown>({{"confirmation", "Are you sure you want to delete the group " + shown},
                                      {"information", shown + " has been deleted sucessfully"}}));
    }
    // The order counts, since the tests compare the result with exact lists. It disregards case:
    // "fun" is expected ahead of "Games", although a comparison of bytes would put it last.
    std::vector<std::string> StoredGroups() {
        std::vector<std::string> names;
        store.Groups().ListGroups(names);
        return names;
    }
};

TEST_F(GrpsEdit, DeleteAsksThenErasesTheGroupAndReloads) {
    OpenWithGamesClicked();
    // The answer has to be queued before the click: Press returns only once the click has been
    // handled, and the scripted dialog takes its answer during that time.
    dialogs.confirmations = {Answer::Yes};
    Press("DeleteGroup");
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"confirmation", "Are you sure you want to delete the group Games"},
                                                 {"information", "Games has been deleted sucessfully"}}));
    EXPECT_EQ(StoredGroups(), std::vector<std::string>({"Tools"}));
    EXPECT_EQ(Items(), QStringList({"Tools"}));
    EXPECT_TRUE(ProgLines().isEmpty());
}

TEST_F(GrpsEdit, DeleteAnsweredNoOrClosedKeepsEverything) {
    // Closing the question counts as No here. Renaming differs: there a closed confirmation goes
    // on with the rename, as the "confirmation closed" row of its table shows.
    for (const Answer answer : {Answer::No, Answer::Closed}) {
        SCOPED_TRACE(int(answer));
        form.reset();
        dialogs.Clear();
        // On the first pass neither group exists yet, and the results of these erasures are not
        // looked at. On the second they remove what the first pass was meant to keep.
        store.Groups().EraseGroup("Games");
        store.Groups().EraseGroup("Tools");
        OpenWithGamesClicked();
        dialogs.confirmations = {answer};
        Press("DeleteGroup");
        EXPECT_EQ(dialogs.shown,
                  std::vector<Shown>({{"confirmation", "Are you sure you want to delete the group Games"}}));
        EXPECT_EQ(StoredGroups(), std::vector<std::string>({"Games", "Tools"}));
        EXPECT_EQ(Items(), QStringList({"Games", "Tools"}));
        EXPECT_EQ(ProgLines(), QStringList({"doom.exe", "quake.exe"}));
    }
}

TEST_F(GrpsEdit, DeletingTheOnlyGroupLeavesBothListsEmpty) {
    WriteGroup("Games", games);
    Open();
    ClickGroup("Games");
    dialogs.Clear();
    dialogs.confirmations = {Answer::Yes};
    Press("DeleteGroup");
    // The third text comes from the reload after the deletion, which finds the store empty.
    EXPECT_EQ(dialogs.Texts(), QStringList({"Are you sure you want to delete the group Games",
                                            "Games has been deleted sucessfully", "There are no groups to show !"}));
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_TRUE(ProgLines().isEmpty());
    EXPECT_TRUE(StoredGroups().empty());
}

TEST_F(GrpsEdit, DeleteWithNothingSelectedSaysSo) {
    WriteGroup("Games", games);
    Open();
    Press("DeleteGroup");
    // The log was not cleared after Open, so this also checks that opening over a store with a
    // group shows no box of its own.
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"information", "You must select a Group to Delete"}}));
    EXPECT_EQ(StoredGroups().size(), 1u);
}

TEST_F(GrpsEdit, ADeleteTheStoreRefusesIsReportedAndTheGroupIsKeptWhole) {
    // Only the group's own key is refused, so its subkey is deleted first and has to be put back.
    FaultyHive hive(*store.hive);
    hive.faults = {Undeletable("Games")};
    // This is written through the temporary store itself, not through the faulty hive. The group
    // exists from here on, and OpenWithGamesClicked then adds its numbered entries beside the
    // subkey.
    RawGroup("Games")->createKey("Saves")->writeValue("slot", Value::string("1"));
    OpenWithGamesClicked(&hive);
    // The image is taken after OpenWithGamesClicked has written the entries. Taken earlier, it
    // would lack them and the comparison at the end would fail even for a group kept whole.
    const KeyImage before = KeyImage::Of(*RawGroup("Games"));
    dialogs.confirmations = {Answer::Yes};
    Press("DeleteGroup");
    EXPECT_EQ(dialogs.shown,
              std::vector<Shown>({{"confirmation", "Are you sure you want to delete the group Games"},
                                  {"report", "The group Games could not be deleted.", "access denied"}}));
    EXPECT_EQ(Items(), QStringList({"Games", "Tools"}));
    EXPECT_EQ(StoredGroups(), std::vector<std::string>({"Games", "Tools"}));
    EXPECT_TRUE(KeyImage::Of(*RawGroup("Games")) == before);
}

TEST_F(GrpsEdit, ACaseOnlyRenameTheStoreCannotFinishChangesNothingAndIsReported) {
    FaultyHive hive(*store.hive);
    // With no path given, every key deletion is refused, so the rename cannot get past any step
    // that removes a key, whichever key that is.
    hive.faults = {Undeletable()};
    OpenWithGamesClicked(&hive);
    dialogs.inputs = {QStringLiteral("GAMES")};
    dialogs.confirmations = {Answer::Yes};
    Press("rename");
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(dialogs.shown[2], (Shown{"report", "The group Games could not be renamed.", "access denied"}));
    // The spelling in this list is what shows that nothing changed. Names are matched without
    // regard to case, so reading an entry of "Games" alone would not tell it from a group now
    // called "GAMES".
    EXPECT_EQ(StoredGroups(), std::vector<std::string>({"Games", "Tools"}));
    EXPECT_EQ(store.Groups().ReadEntry("Games", "1", "missing"), games[0]);
}

struct RenameCase {
    const char* title;
    std::optional<QString> newName; // nothing: the text-entry dialog is cancelled
    // Nothing means the name must be refused, or the entry cancelled, before any question is
    // asked.
    std::optional<Answer> confirmation;
    std::vector<Shown> after; // what is shown after the text-entry dialog
    // The first name must be the one that holds the games files after the row, since the test
    // reads them from stored.front(). A new name used in the table therefore has to sort before
    // "Tools".
    std::vector<std::string> stored;
    bool renamed; // the details list emptied and the list reloaded
};

TEST_F(GrpsEdit, RenameChecksTheNameAsksAndMovesTheGroup) {
    const QString sameName = "You may not have 2 Groups with the same name !";
    const QString backslash = "A group name cannot contain \"\\\" - please choose another name";
    const QString tooLong = "A group name cannot be longer than 255 characters - please choose another name";
    const QString nul = "A group name cannot contain a NUL character - please choose another name";
    const QString lineBreak = "A group name cannot contain a line break - please choose another name";
    const QString dots = "A group name cannot be \".\" or \"..\" - please choose another name";
    // This sits exactly on the limit and must be accepted, while the "too long" row, with 256
    // characters, must be refused.
    const QString longest(255, 'L');
    // Case is ignored against other groups, so "tOOLS" clashes with "Tools", but the group may
    // take its own name in other letters: "GAMES" passes and an unchanged "Games" does not. The
    // NUL is joined on as a QChar because a name made from a plain C string would end at it.
    const RenameCase cases[] = {
        {"a new name", "Fun", Answer::Yes, {{"confirmation", "Rename Games to Fun ?"}}, {"Fun", "Tools"}, true},
        {"confirmation closed",
         "Fun",
         Answer::Closed,
         {{"confirmation", "Rename Games to Fun ?"}},
         {"Fun", "Tools"},
         true},
        {"answered No", "Fun", Answer::No, {{"confirmation", "Rename Games to Fun ?"}}, {"Games", "Tools"}, false},
        {"cancelled", std::nullopt, std::nullopt, {}, {"Games", "Tools"}, false},
        {"its own name", "Games", std::nullopt, {{"error", sameName}}, {"Games", "Tools"}, false},
        {"another group's name", "Tools", std::nullopt, {{"error", sameName}}, {"Games", "Tools"}, false},
        {"another group's name in another case",
         "tOOLS",
         std::nullopt,
         {{"error", sameName}},
         {"Games", "Tools"},
         false},
        {"its own name in another case",
         "GAMES",
         Answer::Yes,
         {{"confirmation", "Rename Games to GAMES ?"}},
         {"GAMES", "Tools"},
         true},
        {"empty", "", std::nullopt, {{"error", "You must have a name for this Group"}}, {"Games", "Tools"}, false},
        {"holding a backslash", "Old\\New", std::nullopt, {{"error", backslash}}, {"Games", "Tools"}, false},
        {"holding a NUL", QString("Old") + QChar(0) + "New", std::nullopt, {{"error", nul}}, {"Games", "Tools"}, false},
        {"too long", QString(256, 'L'), std::nullopt, {{"error", tooLong}}, {"Games", "Tools"}, false},
        {"holding a line break", "Old\r\nNew", std::nullopt, {{"error", lineBreak}}, {"Games", "Tools"}, false},
        {"\".\"", ".", std::nullopt, {{"error", dots}}, {"Games", "Tools"}, false},
        {"\"...\", which is no step along a path",
         "...",
         Answer::Yes,
         {{"confirmation", "Rename Games to ... ?"}},
         {"...", "Tools"},
         true},
        {"the longest the store takes",
         longest,
         Answer::Yes,
         {{"confirmation", "Rename Games to " + longest + " ?"}},
         {longest.toStdString(), "Tools"},
         true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.title);
        StartOverWithGamesClicked();
        dialogs.inputs = {row.newName};
        if (row.confirmation)
            dialogs.confirmations = {*row.confirmation};
        Press("rename");

        ASSERT_FALSE(dialogs.shown.empty());
        // The last part is the group's present name, which the entry dialog starts from.
        EXPECT_EQ(dialogs.shown.front(), (Shown{"input", "Rename Group\nNew Name\nGames"}));
        EXPECT_EQ(std::vector<Shown>(dialogs.shown.begin() + 1, dialogs.shown.end()), row.after);
        EXPECT_TRUE(dialogs.confirmations.empty()) << "the confirmation was not asked";
        // EXPECT lets the loop go on after a failure, so an answer left over is dropped here and
        // cannot serve a question in the next row.
        dialogs.confirmations.clear();
        EXPECT_EQ(StoredGroups(), row.stored);
        QStringList listed;
        for (const auto& name : row.stored)
            listed << QString::fromStdString(name);
        EXPECT_EQ(Items(), listed);
        // A rename that went through reloads the list and leaves no line selected. A refused or
        // cancelled one must leave "Games" selected with its files still showing.
        EXPECT_TRUE(Selected().isEmpty() == row.renamed);
        EXPECT_EQ(ProgLines().isEmpty(), row.renamed);
        // The group's files go with it under whatever name it ends with.
        const std::string holder = row.stored.front();
        // "missing" is the fallback for an entry that is not there. Reading "2", the last numbered
        // entry, shows that more than the first one was moved.
        EXPECT_EQ(store.Groups().ReadEntry(holder, "2", "missing"), games[1]);
    }
}

// Names a new group can no longer have, stored before that or by another program, still work in every way.
TEST_F(GrpsEdit, AGroupStoredUnderANameNoLongerGivenIsShownRenamedAndDeleted) {
    WriteGroup(".", games);
    WriteGroup("..", tools);
    Open();
    ClickGroup(".");
    EXPECT_EQ(ProgLines(), QStringList({"doom.exe", "quake.exe"}));
    dialogs.Clear();
    dialogs.inputs = {QStringLiteral("Dot")};
    dialogs.confirmations = {Answer::Yes};
    Press("rename");
    EXPECT_EQ(dialogs.Texts(), QStringList({"Rename Group\nNew Name\n.", "Rename . to Dot ?"}));
    EXPECT_EQ(StoredGroups(), std::vector<std::string>({"..", "Dot"}));
    EXPECT_EQ(store.Groups().ReadEntry("Dot", "2", "missing"), games[1]);
    DeleteSaying("..", "..");
    EXPECT_EQ(StoredGroups(), std::vector<std::string>({"Dot"}));
}

TEST_F(GrpsEdit, RenameWithNothingSelectedOrNothingListedSaysSo) {
    Open();
    // This drops whatever opening over an empty store has said, so only the answer to the button
    // is compared.
    dialogs.Clear();
    Press("rename");
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"information", "There are no Groups to rename!"}}));

    WriteGroup("Games", games);
    // The group was written behind the window's back. Going to another window and back makes the
    // list reload, so it now has a line but no selection, and the message changes accordingly.
    Reactivate();
    dialogs.Clear();
    Press("rename");
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"information", "You must select a Group to rename"}}));
}

TEST_F(GrpsEdit, RenameKeepsValuesAndSubkeysTheProgramNeverWrites) {
    // The two names test different cases: "Fun" is a key of its own, while "GAMES" names the same
    // key as "Games" and only its spelling changes.
    for (const char* newName : {"Fun", "GAMES"}) {
        SCOPED_TRACE(newName);
        form.reset();
        for (const auto& name : StoredGroups())
            store.Groups().EraseGroup(name);
        WriteGroup("Games", games);
        {
            // key and sub last only to the end of this block, so the test holds neither of them
            // open while the window renames the group.
            auto key = RawGroup("Games");
            key->writeValue("Plays", Value::dword(42));
            key->writeValue("", Value::string("default"));
            // The bytes 0 and 255 would be lost or altered if the value were copied as text.
            key->writeValue("Blob", Value{ValueType::Binary, {0, 1, 2, 255}});
            auto sub = key->createKey("Saves");
            // This holds the strings "a" and "b", each ended by a zero, and one more zero that
            // ends the list. A copy that stopped at the first zero would keep only "a".
            sub->writeValue("slot", Value{ValueType::MultiString, {'a', 0, 'b', 0, 0}});
            // A second level shows that subkeys are carried over to their full depth, not just
            // those directly under the group.
            sub->createKey("Deeper")->writeValue("x", Value::string("y"));
        }
        const KeyImage before = KeyImage::Of(*RawGroup("Games"));
        Open();
        ClickGroup("Games");
        dialogs.Clear();
        dialogs.inputs = {QString::fromLatin1(newName)};
        dialogs.confirmations = {Answer::Yes};
        Press("rename");
        EXPECT_EQ(StoredGroups(), std::vector<std::string>({newName}));
        // The images compare equal although the keys have different names, so what is checked is
        // the content: values with their types, and subkeys.
        EXPECT_TRUE(KeyImage::Of(*RawGroup(newName)) == before);
    }
}

} // namespace

TEST_F(GrpsEdit, ARenameThatAnotherCopyOvertookWhileItAskedSaysSoAndReloads) {
    const QString sameName = "You may not have 2 Groups with the same name !";
    // Each change happens while the confirmation is open, after the new name has passed its first
    // check, so the rename has to look at the store again after the answer. The last row takes the
    // name as "fun", which clashes with "Fun" although the case differs.
    const struct {
        const char* what;
        std::function<void(GroupStore&)> meanwhile;
        QString said;
        std::vector<std::string> stored;
    } rows[] = {
        {"the group was deleted",
         [](GroupStore& groups) { groups.EraseGroup("Games"); },
         "The group Games no longer exists: another copy of Runbolt or runbolt-groups has deleted or renamed it",
         {"Tools"}},
        {"the group was renamed",
         [](GroupStore& groups) { groups.MoveGroup("Games", "Old games"); },
         "The group Games no longer exists: another copy of Runbolt or runbolt-groups has deleted or renamed it",
         {"Old games", "Tools"}},
        {"the new name was taken",
         [](GroupStore& groups) { groups.WriteEntry("fun", "Nos", "0"); },
         sameName,
         {"fun", "Games", "Tools"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        StartOverWithGamesClicked();
        dialogs.inputs = {QStringLiteral("Fun")};
        dialogs.confirmations = {Answer::Yes};
        // The function refers to this pass's row, so it is taken away again after the click and
        // cannot run in a later pass.
        dialogs.whileConfirming = [&] {
            GroupStore other = store.Groups();
            row.meanwhile(other);
        };
        Press("rename");
        dialogs.whileConfirming = nullptr;
        EXPECT_EQ(std::vector<Shown>(dialogs.shown.begin() + 1, dialogs.shown.end()),
                  std::vector<Shown>({{"confirmation", "Rename Games to Fun ?"}, {"error", row.said}}));
        EXPECT_EQ(StoredGroups(), row.stored);
        // The list shows what the store now holds.
        QStringList listed;
        for (const auto& name : row.stored)
            listed << QString::fromStdString(name);
        // The reload is expected even in the last row, where "Games" still exists: the list must
        // gain the "fun" that the other copy added.
        EXPECT_EQ(Items(), listed);
        EXPECT_TRUE(ProgLines().isEmpty());
    }
}

TEST_F(GrpsEdit, AGroupWhoseNameIsNotUtf8IsShownRenamedAndDeletedByItsStoredName) {
    if (!TempStore::KeepsBytesThatAreNotUtf8())
        GTEST_SKIP() << "the registry keeps names as UTF-16: a name that is not UTF-8 cannot be stored there";
    const std::string stored = "Old \xff games";
    WriteGroup(stored, games);
    Open();
    // The byte 0xff never occurs in UTF-8, so the conversion puts a replacement character in its
    // place. The listed text cannot be turned back into the stored name, and the window has to act
    // on the name as stored.
    const QString listed = QString::fromStdString(stored);
    ClickGroup(listed);
    EXPECT_EQ(ProgLines(), QStringList({"doom.exe", "quake.exe"}));

    dialogs.Clear();
    dialogs.inputs = {QStringLiteral("Games")};
    dialogs.confirmations = {Answer::Yes};
    Press("rename");
    EXPECT_EQ(dialogs.shown.back(), (Shown{"confirmation", "Rename " + listed + " to Games ?"}));
    EXPECT_EQ(StoredGroups(), std::vector<std::string>({"Games"}));
    EXPECT_EQ(store.Groups().ReadEntry("Games", "2", "missing"), games[1]);

    // The rename used up the first group of this name, so it is written again, and coming back to
    // the window lists it beside "Games".
    WriteGroup(stored, games);
    Reactivate();
    DeleteSaying(listed, listed);
    EXPECT_EQ(StoredGroups(), std::vector<std::string>({"Games"}));
}

// A PDI would end the isolate around the name early and an override then reverse the rest of the message ("Evil" +
// PDI + RLO read "Evilyllufssecus deteled neeb sah"): each direction control shows as its escape instead.
TEST_F(GrpsEdit, ANameHoldingDirectionControlsShowsThemInEveryMessageAndInTheList) {
    // After the override the rest is drawn backwards, so "exe.dab" would look like "bad.exe".
    const QString rlo = QString(QChar(0x202E)) + "exe.dab";
    const QString evil = QString("Evil") + QChar(0x2069) + QChar(0x202E);
    WriteGroup(rlo.toStdString(), games);
    WriteGroup(evil.toStdString(), games);
    WriteGroup("Tools", tools);
    Open();
    // The list's model keeps the name; only its drawing shows the controls.
    const QModelIndex row = List()->model()->index(Items().indexOf(rlo), 0);
    auto* delegate = qobject_cast<QStyledItemDelegate*>(List()->itemDelegateForIndex(row));
    // The cast gives null for a delegate of another class, and the calls below need a real one.
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->displayText(row.data(), QLocale()), "\\u202eexe.dab");
    EXPECT_EQ(delegate->displayText(QString("Tools"), QLocale()), "Tools");

    ClickGroup(rlo);
    dialogs.Clear();
    dialogs.inputs = {QStringLiteral("Renamed")};
    // Answering No keeps the group under its stored name, which the deletion below still has to
    // find in the list.
    dialogs.confirmations = {Answer::No};
    Press("rename");
    EXPECT_EQ(dialogs.shown.back(), (Shown{"confirmation", "Rename \\u202eexe.dab to Renamed ?"}));

    DeleteSaying(rlo, "\\u202eexe.dab");
    DeleteSaying(evil, "Evil\\u2069\\u202e");
    // DeleteSaying clears the log before it deletes, so these are the boxes from deleting the name
    // that holds both controls.
    for (const Shown& box : dialogs.shown) {
        SCOPED_TRACE(box.text.toStdString());
        EXPECT_TRUE(ReadsInWrittenOrder(box.text, form->font()));
    }
}

// "x", PDI, RLO, "txt.exe" is a program that would otherwise show as the text file "xexe.txt".
TEST_F(GrpsEdit, AFileNameHoldingDirectionControlsShowsThemAndReadsInItsOrder) {
    WriteGroup("Games", {std::string("/bin/x\u2069\u202etxt.exe"), "c:\\games\\doom.exe"});
    Open();
    ClickGroup("Games");
    EXPECT_EQ(ProgLines(), QStringList({"x\\u2069\\u202etxt.exe", "doom.exe"}));
    // The editor lays out a block only when it is needed for display. Without this repaint the
    // block might have no lines to measure.
    Progs()->viewport()->repaint();
    const QTextBlock block = Progs()->document()->firstBlock();
    ASSERT_GT(block.layout()->lineCount(), 0);
    // A block's length counts the separator at its end, which is not a character of the name. The
    // 20 characters shown here, with each control as six, give a length of 21.
    EXPECT_TRUE(ReadsInWrittenOrder(block.layout()->lineAt(0), block.length() - 1));
}

TEST_F(GrpsEdit, AFileNameInARightToLeftScriptKeepsItsLineLeftToRight) {
    WriteGroup("Games", {"c:\\games\\\u05de\u05e9\u05d7\u05e7.exe", "c:\\games\\doom.exe"});
    Open();
    ClickGroup("Games");
    ASSERT_EQ(ProgLines().size(), 2);
    Progs()->viewport()->repaint();
    // In a right-to-left line ".exe" would stand left of the Hebrew letters; in a left-to-right one it follows them.
    const QTextBlock block = Progs()->document()->firstBlock();
    ASSERT_GT(block.layout()->lineCount(), 0);
    const QTextLine line = block.layout()->lineAt(0);
    // Positions 0 to 4 span the four Hebrew letters, so 2 lies in their middle and 5 just after
    // the dot. The dot has to stand to the right of the letters.
    EXPECT_GT(line.cursorToX(5), line.cursorToX(2)) << "the extension comes before the name";
}

TEST_F(GrpsEdit, ANameIsTakenOnlyWhenTheStoreTakesItForTheSame) {
    // The store keeps "ſ" (long s) apart from "s": "Aſ" is free beside "As", as the Create Group window finds too.
    const QString longS = QString::fromUtf8("A\xC5\xBF");
    WriteGroup("As", games);
    WriteGroup("B", tools);
    Open();
    ClickGroup("B");
    dialogs.Clear();
    dialogs.inputs = {longS};
    dialogs.confirmations = {Answer::Yes};
    Press("rename");
    EXPECT_EQ(dialogs.shown.back(), (Shown{"confirmation", "Rename B to " + longS + " ?"}));
    EXPECT_EQ(StoredGroups(), std::vector<std::string>({"As", longS.toStdString()}));
    // "As" holds the games files, so finding the first tool here shows that the group moved to a
    // name of its own and was not merged.
    EXPECT_EQ(store.Groups().ReadEntry(longS.toStdString(), "1", "missing"), tools[0]);
}

TEST_F(GrpsEdit, AGroupWhoseStoredNameTheStoreCannotUseIsNeverSaidToBeDeleted) {
    // The length is needed: built from the literal alone, the string would end at the NUL and be
    // just "ab".
    const std::string withNul("ab\0cd", 5);
    const std::string tooLong(256, 'n');
    WriteGroup("Tools", tools);
    if (!WriteUnusableGroupName(store, withNul) || !WriteUnusableGroupName(store, tooLong))
        GTEST_SKIP() << "the registry's own functions take no such name, so no other program can store one";
    Open();
    const std::vector<std::string> listed{withNul, tooLong, "Tools"};
    ASSERT_EQ(StoredGroups().size(), listed.size());
    for (const std::string& name : {withNul, tooLong}) {
        SCOPED_TRACE(name.size());
        const QString item = QString::fromStdString(name);
        ClickGroup(item);
        // Nothing was cleared between opening and the first click, so a count of one also means
        // that listing these names raised no box. The error comes only when the group's files are
        // to be shown.
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, "error");
        EXPECT_TRUE(dialogs.shown[0].text.contains("cannot be read")) << dialogs.shown[0].text.toStdString();
        dialogs.Clear();
        dialogs.confirmations = {Answer::Yes};
        Press("DeleteGroup");
        ASSERT_EQ(dialogs.shown.size(), 2u);
        EXPECT_EQ(dialogs.shown[1].kind, "report");
        EXPECT_TRUE(dialogs.shown[1].text.endsWith(" could not be deleted.")) << dialogs.shown[1].text.toStdString();
        EXPECT_FALSE(dialogs.shown[1].details.isEmpty());
        // The group must still be in the store as well as in the list, so the count of three holds
        // after both refused deletions.
        EXPECT_EQ(StoredGroups().size(), listed.size());
        EXPECT_TRUE(Items().contains(item));
        dialogs.Clear();
    }
}
