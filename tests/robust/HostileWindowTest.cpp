// SPDX-License-Identifier: GPL-3.0-or-later
// The windows over hostile store contents and typed names, over each platform's store: they stay usable, bounded,
// and say what is wrong. The windows over a store file made unwritable, linked or damaged are in
// HostileWindowTest_posix.cpp.
#include "../forms/GrpsFixture.h"
#include "Repeat.h"
#include "TempStore.h"

#include "app/ShownName.h"
#include "forms/sel.h"

#include <QLineEdit>

using namespace runbolt;
using namespace runbolt::test;

namespace {

using HostileGroups = GrpsFixture;

TEST_F(HostileGroups, NamesOfAnyScriptOrCharacterAreListedAndShown) {
    const std::vector<std::string> names = {
        "Tools/Editors",
        "...",
        "/etc/passwd",
        "%s%n%x",
        "tab\there",
        "bell\a and \x1b[31mred",
        "   ",
        std::string(255, 'n'),
        Repeat("Ж", 255),
        Repeat("🎮", 127),
        "游戏和工具",
        "משחקים",
        "\u200fألعاب",
        "Cafe\u0301",
        "<b>bold</b> &amp;",
    };
    for (const auto& name : names)
        WriteGroup(name, {"c:\\games\\" + name + "\\first.exe", "/usr/bin/second"});
    Open();
    ASSERT_EQ(Items().size(), static_cast<qsizetype>(names.size()));
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        dialogs.Clear();
        ClickGroup(QString::fromStdString(name));
        EXPECT_EQ(ProgLines(), QStringList({"first.exe", "second"}));
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.Texts().join("; ").toStdString();
    }
}

TEST_F(HostileGroups, ACountThatCannotBeRightShowsABoundedListAndSaysSo) {
    const struct {
        const char* count;
        const char* shownAs; // how the message gives the count; nothing for a count below one, which shows nothing
    } rows[] = {
        {"2000000000", "2000000000"}, {"$7FFFFFFF", "2147483647"}, {"-5", nullptr},
        {"$FFFFFFFF", nullptr},       {"-2147483648", nullptr},
    };
    for (const auto& row : rows) {
        const std::string name = std::string("Count ") + row.count;
        WriteGroup(name, {"c:\\a.exe", "c:\\b.exe", "c:\\c.exe"});
        store.Groups().WriteEntry(name, "Nos", row.count);
    }
    Open();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        dialogs.Clear();
        ClickGroup(QString::fromStdString(std::string("Count ") + row.count));
        EXPECT_LE(ProgLines().size(), kMaxGroupLines);
        if (row.shownAs == nullptr) {
            EXPECT_TRUE(ProgLines().isEmpty());
            EXPECT_TRUE(dialogs.shown.empty()) << dialogs.Texts().join("; ").toStdString();
            continue;
        }
        ASSERT_EQ(dialogs.shown.size(), 1u) << "nothing said that the count does not match";
        EXPECT_EQ(dialogs.shown[0].kind, "error");
        EXPECT_TRUE(dialogs.shown[0].text.contains(row.shownAs)) << dialogs.shown[0].text.toStdString();
    }
}

TEST_F(HostileGroups, AGroupOfAHundredThousandEntriesIsShownWhole) {
    constexpr int kEntries = 100000;
    store.hive->RunAtomically([&] {
        GroupStore groups = store.Groups();
        for (int i = 1; i <= kEntries; ++i)
            groups.WriteEntry("Many", std::to_string(i), "c:\\many\\program" + std::to_string(i) + ".exe");
        groups.WriteEntry("Many", "Nos", std::to_string(kEntries));
    });
    Open();
    ClickGroup("Many");
    const QStringList lines = ProgLines();
    // Must stop the test on a mismatch, because front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(lines.size(), kEntries);
    EXPECT_EQ(lines.front(), "program1.exe");
    EXPECT_EQ(lines.back(), "program100000.exe");
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.Texts().join("; ").toStdString();
    // The window still answers: the list moves on to another group at once.
    WriteGroup("Other", {"c:\\x.exe", "c:\\y.exe"});
    // "Other" was written while the window was already open, so the window is reactivated before
    // the click looks for it.
    Reactivate();
    ClickGroup("Other");
    EXPECT_EQ(ProgLines(), QStringList({"x.exe", "y.exe"}));
}

TEST_F(HostileGroups, AnEntryOfAMebibyteIsShownByItsFileName) {
    const std::string folder = "c:\\" + std::string(1 << 20, 'd');
    // The second entry has no separator, so its whole text of 1048576 characters is the file name
    // and is expected uncut. The first shrinks from 1048588 characters to the 8 after its last
    // backslash.
    WriteGroup("Deep", {folder + "\\deep.exe", std::string(1 << 20, 'x')});
    Open();
    ClickGroup("Deep");
    const QStringList lines = ProgLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "deep.exe");
    EXPECT_EQ(lines[1].size(), 1 << 20);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.Texts().join("; ").toStdString();
}

TEST_F(HostileGroups, AGroupWhoseNameIsNotUtf8IsDeletedByTheNameItIsStoredUnder) {
    // A store edited with the sqlite3 shell in a Latin-1 terminal: the window shows the name with a replacement
    // character, a text under which the store would not find it; the window deletes it by its stored bytes.
    if (!TempStore::KeepsBytesThatAreNotUtf8())
        GTEST_SKIP() << "the registry keeps names as UTF-16: a name that is not UTF-8 cannot be stored there";
    const std::string stored = "Caf\xe9";
    WriteGroup(stored, {"c:\\a.exe", "c:\\b.exe"});
    Open();
    ClickGroup(QString::fromStdString(stored));
    dialogs.Clear();
    dialogs.confirmations = {Answer::Yes};
    Press("DeleteGroup");
    ASSERT_EQ(dialogs.shown.size(), 3u) << dialogs.Texts().join("; ").toStdString();
    EXPECT_EQ(dialogs.shown[1],
              (Shown{"information", QString::fromStdString(stored) + " has been deleted sucessfully"}));
    EXPECT_EQ(dialogs.shown[2], (Shown{"information", "There are no groups to show !"}));
    EXPECT_FALSE(store.Groups().GroupExists(stored));
}

// The Create Group window, over the same temporary store.
class HostileSave : public GrpsFixture {
protected:
    // Declared before create, which is built from *services: members are built in this order and
    // destroyed in reverse, so the services outlive the window that uses them.
    std::unique_ptr<Services> services =
        std::make_unique<Services>(Services{*store.hive, dialogs, errors, activation, help});
    TForm1 create{*services};

    const QWidget* WindowUnderTest() const override { return &create; }

    QLineEdit* Edit1() { return create.findChild<QLineEdit*>("Edit1"); }
    QPlainTextEdit* Files() { return create.findChild<QPlainTextEdit*>("Files"); }
    // Fills in the two lines and the name, as pasted, and presses Save.
    void Save(const QString& name, const QString& files = "c:\\a.exe\nc:\\b.exe\n") {
        Files()->setPlainText(files);
        Edit1()->setText(name);
        // mouseClick returns after the click has been handled, so callers can check dialogs and
        // the store right after Save.
        QTest::mouseClick(create.findChild<QPushButton*>("Save"), Qt::LeftButton);
    }
};

TEST_F(HostileSave, NamesTheStoreCannotTakeAreRefusedWithAMessageAndNothingIsWritten) {
    const QString refused[] = {
        "Games\\Arcade",
        "\\Software",
        "..\\..\\Microsoft",
        QString("ab") + QChar(0) + "cd", // a key name ends at its first NUL: it would be saved as "ab"
        ".",
        "..",
        "Games\nArcade", // no export could carry them
    };
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        dialogs.Clear();
        Save(name);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, "plain");
        EXPECT_FALSE(dialogs.shown[0].text.isEmpty());
    }
    std::vector<std::string> names;
    store.Groups().ListGroups(names);
    EXPECT_TRUE(names.empty());
}

TEST_F(HostileSave, NamesItCanTakeAreSavedAndShownAsTyped) {
    const QString kept[] = {
        "Tools/Editors",
        "...",
        "%s%n%x",
        "tab\there",
        "   ",
        QString(255, 'n'),
        QString::fromStdString(Repeat("Ж", 255)),
        QString::fromStdString(Repeat("🎮", 127)),
        "משחקים",
    };
    for (const QString& name : kept) {
        SCOPED_TRACE(name.toStdString());
        dialogs.Clear();
        dialogs.confirmations = {Answer::Yes};
        Save(name);
        // The message sets the name apart: its tab shows as a picture, the Hebrew name is isolated.
        EXPECT_EQ(dialogs.Texts(),
                  QStringList({"Are you happy with these settings ?", ShownName(name) + " save sucsseful"}));
    }
    Open();
    for (const QString& name : kept) {
        SCOPED_TRACE(name.toStdString());
        dialogs.Clear();
        ClickGroup(name);
        EXPECT_EQ(ProgLines(), QStringList({"a.exe", "b.exe"}));
    }
}

TEST_F(HostileSave, ALineOfAMebibyteIsSavedWhole) {
    const QString line = "c:\\" + QString(1 << 20, 'q') + "\\big.exe";
    dialogs.confirmations = {Answer::Yes};
    Save("Big", line + "\nc:\\small.exe\n");
    // Read from the store and not from a window, so a cut anywhere in the 1048587 characters shows
    // up.
    EXPECT_EQ(store.Groups().ReadEntry("Big", "1", "Error"), line.toStdString());
    EXPECT_EQ(store.Groups().ReadEntry("Big", "Nos", "Error"), "2");
}

} // namespace
