// The keys and hints people reach for, driven on the real windows: F1 everywhere, the Groups window's Del, F2, F5
// and Ctrl+Q, Escape on the Create Group window and the Order form, and the tooltips of long names and full paths.
#include "WindowTest.h"
#include "WriteGroup.h"
#include "forms/Grps.h"
#include "forms/about.h"
#include "forms/odr.h"
#include "forms/sel.h"
#include "store/GroupStore.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace runbolt {
namespace {

const QString kLongName = QStringLiteral("Games for the long winter evenings when nothing else will do");

struct Keys : ::testing::Test, test::WindowServices {

    Keys() {
        help.SetHelpFile(QStringLiteral("rbt95.hlp"));
        help.SetSearchPath({QStringLiteral(RUNBOLT_HELP_DOCUMENT_DIR)});
        test::WriteGroup(*store.hive, kLongName.toStdString(), {"/usr/games/a", "/usr/games/b"});
        test::WriteGroup(*store.hive, "Tools", {"/usr/bin/gm", "/usr/local/bin/gm", "/opt/<b>bold</b>/x"});
    }
    ~Keys() override { QToolTip::hideText(); }

    static void Show(QWidget& window) { test::ShowActive(window); }
    template <typename T> static T* Control(QWidget& window, const char* name) {
        return test::Control<T>(window, name);
    }
    // Clicks the group named name in the Groups window's list.
    static void Choose(TForm2& groups, const QString& name) {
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
        if (help.Window())
            help.Window()->hide();
        Show(*window);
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
        row.script();
        QTest::mouseClick(Control<QPushButton>(groups, row.button), Qt::LeftButton);
        byButton = dialogs.shown;
        dialogs.shown.clear();
        row.script();
        QTest::keySequence(groups.window(), row.key);
        byKey = dialogs.shown;
        ASSERT_FALSE(byButton.empty());
        ASSERT_EQ(byKey.size(), byButton.size()) << "the key did not do the button's work";
        for (std::size_t i = 0; i < byKey.size(); ++i) {
            EXPECT_EQ(byKey[i].kind, byButton[i].kind);
            EXPECT_EQ(byKey[i].text, byButton[i].text);
        }
    }
    // Del with the confirmation answered deletes, as Delete Group does.
    dialogs.shown.clear();
    dialogs.confirmations = {Answer::Yes};
    Choose(groups, QStringLiteral("Tools"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_FALSE(GroupStore(*store.hive).GroupExists("Tools"));

    // F5 reads the list again: a group another copy of Runbolt made meanwhile shows up.
    test::WriteGroup(*store.hive, "Made meanwhile", {"/bin/a", "/bin/b"});
    auto* list = Control<QAbstractItemView>(groups, "ListBox1");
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
        EXPECT_EQ(edit->text(), "kept") << "hidden, not emptied";
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(Keys, AGroupNameTooLongForTheListShowsWholeAsATooltipAndAShortOneKeepsTheListsHint) {
    TForm2 groups(services);
    Show(groups);
    auto* list = Control<QAbstractItemView>(groups, "ListBox1");
    ASSERT_EQ(list->model()->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        const QString name = index.data().toString();
        SCOPED_TRACE(name.toStdString());
        const std::string tip = TipAt(list->viewport(), list->visualRect(index).center());
        if (name == kLongName) {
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
    ASSERT_EQ(box->toPlainText(), "gm\ngm\nx");
    const auto lineAt = [&](int line) {
        QTextCursor at(box->document()->findBlockByNumber(line));
        return box->cursorRect(at).center() + QPoint(2, 0);
    };
    const auto shows = [](const std::string& tip, const std::string& path) {
        return tip.find(path) != std::string::npos;
    };
    EXPECT_PRED2(shows, TipAt(box->viewport(), lineAt(0)), "/usr/bin/gm");
    EXPECT_PRED2(shows, TipAt(box->viewport(), lineAt(1)), "/usr/local/bin/gm");
    // A path is shown as written, never read as markup.
    EXPECT_PRED2(shows, TipAt(box->viewport(), lineAt(2)), "/opt/&lt;b&gt;bold&lt;/b&gt;/x");
    EXPECT_EQ(TipAt(box->viewport(), QPoint(5, box->viewport()->height() - 3)), "") << "below the last line";

    // Another group's lines have that group's paths; an entry that is missing has no path to show.
    const std::string games = kLongName.toStdString();
    GroupStore(*store.hive).WriteEntry(games, "Nos", "3");
    Choose(groups, kLongName);
    ASSERT_EQ(box->toPlainText(), "a\nb\nError");
    EXPECT_PRED2(shows, TipAt(box->viewport(), lineAt(0)), "/usr/games/a");
    EXPECT_EQ(TipAt(box->viewport(), lineAt(2)), "");
}

} // namespace
} // namespace runbolt
