// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: where it looks for the document, the two topics of the shipped one, and a missing document.
#include "app/HelpViewer.h"
#include "ScriptedDialogs.h"
#include "app/ErrorReport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace runbolt;

namespace {

// Both %1 markers take the title, so it also lands in the body, where toPlainText() can tell which
// folder's copy is loaded. A failed ASSERT_TRUE returns from this helper only; the calling test
// carries on.
void WriteDocument(const QString& folder, const QString& title) {
    QFile file(QDir(folder).filePath("rbt95.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<html><head><title>%1</title></head><body>"
                              "<h1><a name=\"Contents\">Contents</a></h1><p>%1</p>"
                              "<h1><a name=\"Support\">Support</a></h1></body></html>")
                   .arg(title)
                   .toUtf8());
}

// Where the top of the text holding anchor now sits in the window's viewport; nothing when there is no such anchor.
std::optional<int> AnchorTop(QTextBrowser& browser, const QString& anchor) {
    // The block's top is in document coordinates; taking off the scroll value turns it into
    // viewport coordinates. A heading at 900 with the bar at 900 gives 0, with the bar at 600 it
    // gives 300, and a negative result means it has scrolled out above.
    QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            if (piece.fragment().charFormat().anchorNames().contains(anchor))
                return static_cast<int>(document->documentLayout()->blockBoundingRect(block).top()) -
                       browser.verticalScrollBar()->value();
    return std::nullopt;
}

// Two empty folders searched in the order first, second. No document is written here, so each test
// decides which folder holds one.
struct TwoFolders : ::testing::Test {
    QTemporaryDir first, second;
    HelpViewer help;
    void SetUp() override {
        ASSERT_TRUE(first.isValid() && second.isValid());
        help.SetHelpFile(QStringLiteral("rbt95.hlp"));
        help.SetSearchPath({first.path(), second.path()});
    }
    // The topic's fragment is dropped so that the result compares equal to a plain file path. It
    // is empty while no window exists.
    QString Shown() const {
        return help.Window() ? help.Window()->source().adjusted(QUrl::RemoveFragment).toLocalFile() : QString();
    }
};

} // namespace

TEST(HelpViewer, LooksBesideTheProgramThenInTheInstalledDataFolder) {
    const QString program = QCoreApplication::applicationDirPath();
    // List equality includes the order, so this pins which folder wins as well as which are
    // searched.
    const QStringList expected{program, QDir::cleanPath(program + "/" + RUNBOLT_HELP_DIR_FROM_BIN),
                               QDir::cleanPath(RUNBOLT_HELP_DIR)};
    EXPECT_EQ(HelpViewer::DefaultSearchPath(), expected);
    // A new viewer has this path without any call to SetSearchPath.
    EXPECT_EQ(HelpViewer().SearchPath(), expected);
}

TEST_F(TwoFolders, TakesTheFirstFolderThatHoldsTheDocumentOfTheHelpFilesBaseName) {
    // Only the second folder has the document, so the search has to pass over the first without
    // failing.
    WriteDocument(second.path(), "second");
    help.JumpToTopic(QStringLiteral("Contents"));
    EXPECT_EQ(Shown(), QDir(second.path()).filePath("rbt95.html"));

    // The window is already showing the second folder's copy. The next jump must search again, not
    // reuse the path it found before.
    WriteDocument(first.path(), "first");
    help.JumpToTopic(QStringLiteral("Contents"));
    EXPECT_EQ(Shown(), QDir(first.path()).filePath("rbt95.html"));
    EXPECT_TRUE(help.Window()->toPlainText().contains("first"));

    // Only the bare name counts: a folder in the help file's name is not where the document is looked for.
    QTemporaryDir elsewhere;
    WriteDocument(elsewhere.path(), "elsewhere");
    help.SetHelpFile(QDir(elsewhere.path()).filePath("rbt95.hlp"));
    help.JumpToTopic(QStringLiteral("Contents"));
    EXPECT_EQ(Shown(), QDir(first.path()).filePath("rbt95.html"));
}

// In the windows' language where its document is anywhere in the search path, in English where it is nowhere.
TEST_F(TwoFolders, ReadsTheDocumentOfTheWindowsLanguageWhereThereIsOneAndTheEnglishOtherwise) {
    // Only the English document exists at this point, so asking for German has to fall back to it.
    WriteDocument(first.path(), "english");
    help.SetLanguage(QStringLiteral("de"));
    help.JumpToTopic(QStringLiteral("Contents"));
    EXPECT_EQ(Shown(), QDir(first.path()).filePath("rbt95.html"));

    // The German copy goes in the later folder while the English one stays in the earlier:
    // language has to win over folder order. The two have the same text, so only the path tells
    // them apart.
    const QString german = QDir(second.path()).filePath("rbt95_de.html");
    ASSERT_TRUE(QFile::copy(QDir(first.path()).filePath("rbt95.html"), german));
    help.JumpToTopic(QStringLiteral("Support"));
    EXPECT_EQ(Shown(), german);
    EXPECT_EQ(help.Window()->source().fragment(), "Support");

    help.SetLanguage(QStringLiteral("en"));
    help.JumpToTopic(QStringLiteral("Contents"));
    EXPECT_EQ(Shown(), QDir(first.path()).filePath("rbt95.html"));
}

TEST_F(TwoFolders, NoDocumentIsReportedNamingTheFileAndWhereItWasSought) {
    test::ScriptedDialogs dialogs;
    ErrorReport errors(dialogs);
    // Guard turns the failed jump into a dialog, which the scripted dialogs record in shown
    // instead of waiting for a user.
    errors.Guard(nullptr, [&] { help.JumpToTopic(QStringLiteral("Contents")); });
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "report");
    // The message names the .html document sought, not the .hlp name that was set, and lists the
    // folders in search order.
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("Cannot find the help file rbt95.html (looked in these folders:\n%1\n%2)")
                  .arg(first.path(), second.path()));
    // A failed first jump leaves no empty window behind.
    EXPECT_EQ(help.Window(), nullptr);
}

TEST(HelpViewer, TheShippedDocumentOpensAtContentsThenAtEachTopic) {
    HelpViewer help;
    help.SetHelpFile(QStringLiteral("rbt95.hlp"));
    help.SetSearchPath({QStringLiteral(RUNBOLT_HELP_DOCUMENT_DIR)});
    // Without a fragment: this is the entry that Back is expected to reach, even after a jump to
    // the Contents topic itself.
    const QUrl contents = QUrl::fromLocalFile(QStringLiteral(RUNBOLT_HELP_DOCUMENT_DIR "/rbt95.html"));

    for (const QString topic : {"Contents", "Support"}) {
        SCOPED_TRACE(topic.toStdString());
        help.JumpToTopic(topic);
        QTextBrowser* window = help.Window();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), "Runbolt Help");
        EXPECT_EQ(window->source().fragment(), topic);
        const std::optional<int> top = AnchorTop(*window, topic);
        // Checked before top is dereferenced below; a missing anchor ends the test here.
        ASSERT_TRUE(top.has_value()) << "the document has no anchor " << topic.toStdString();
        // The topic's heading opens at the top of the window, the last topic's too.
        EXPECT_GE(*top, 0);
        EXPECT_LE(*top, 0) << "the heading is " << *top << " pixels down";
        // The contents were opened first: Back leads to them.
        ASSERT_TRUE(window->isBackwardAvailable());
        window->backward();
        EXPECT_EQ(window->source(), contents);
        EXPECT_EQ(window->verticalScrollBar()->value(), 0);
    }
    // Support is far enough down that reaching it means the window scrolled.
    help.JumpToTopic(QStringLiteral("Support"));
    EXPECT_GT(help.Window()->verticalScrollBar()->value(), 0);
}

TEST_F(TwoFolders, ATopicAskedForAgainBringsBackAMinimisedHelpWindowAndKeepsAMaximisedOne) {
    WriteDocument(first.path(), "first");
    help.JumpToTopic(QStringLiteral("Contents"));
    ASSERT_NE(help.Window(), nullptr);
    // A jump must clear the minimised flag alone: maximised plus minimised comes back as
    // maximised, not as a normal window.
    const struct {
        const char* how;
        Qt::WindowStates before, after;
    } rows[] = {
        {"minimised", Qt::WindowMinimized, Qt::WindowNoState},
        {"maximised", Qt::WindowMaximized, Qt::WindowMaximized},
        {"maximised, then minimised", Qt::WindowMaximized | Qt::WindowMinimized, Qt::WindowMaximized},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.how);
        help.Window()->setWindowState(row.before);
        help.JumpToTopic(QStringLiteral("Support"));
        EXPECT_TRUE(help.Window()->isVisible());
        // Whether the window is active depends on the desktop, so that flag is masked out before
        // comparing.
        EXPECT_EQ(help.Window()->windowState() & ~Qt::WindowActive, row.after);
    }
}

TEST(HelpViewer, TabReachesTheLinksEnterFollowsOneAndEscapeOrCtrlWCloses) {
    HelpViewer help;
    help.SetHelpFile(QStringLiteral("rbt95.hlp"));
    help.SetSearchPath({QStringLiteral(RUNBOLT_HELP_DOCUMENT_DIR)});
    const struct {
        const char* what;
        QKeyCombination keys;
    } closers[] = {{"Escape", QKeyCombination(Qt::Key_Escape)}, {"Ctrl+W", Qt::CTRL | Qt::Key_W}};
    for (const auto& closer : closers) {
        SCOPED_TRACE(closer.what);
        // On the second pass this also reopens the window that Escape closed.
        help.JumpToTopic(QStringLiteral("Contents"));
        QTextBrowser* window = help.Window();
        window->activateWindow();
        // Keyboard focus takes effect only in an active window, so the keys wait for that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->setFocus();
        // The first Tab selects the first link of the contents; Enter follows it to its topic.
        QTest::keyClick(window, Qt::Key_Tab);
        const QTextCursor cursor = window->textCursor();
        ASSERT_TRUE(cursor.hasSelection());
        // Read before Enter, because following the link moves the window on.
        const QString target = cursor.charFormat().anchorHref();
        EXPECT_TRUE(target.startsWith('#')) << target.toStdString();
        QTest::keyClick(window, Qt::Key_Return);
        // fragment() comes without the leading #, which the link's target has.
        EXPECT_EQ("#" + window->source().fragment(), target);

        QTest::keyClick(window, closer.keys.key(), closer.keys.keyboardModifiers());
        // The pointer is still used after closing, so the test relies on the window being hidden,
        // not deleted.
        EXPECT_FALSE(window->isVisible());
    }
}

TEST(HelpViewer, TheDocumentIsReadOnLightPaperUnderADarkTheme) {
    // The palette belongs to the whole application, so it is kept to be put back for the tests
    // that follow.
    const QPalette previous = QApplication::palette();
    QPalette dark = previous;
    dark.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    dark.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    // Set before the viewer exists, so that its window is created under the dark theme.
    QApplication::setPalette(dark);
    HelpViewer help;
    help.SetHelpFile(QStringLiteral("rbt95.hlp"));
    help.SetSearchPath({QStringLiteral(RUNBOLT_HELP_DOCUMENT_DIR)});
    help.JumpToTopic(QStringLiteral("Contents"));
    // Copied while the dark theme is still in force, since restoring the application's palette can
    // change the window's. The restore comes before the first ASSERT, so an early return cannot
    // leave the dark palette behind.
    const QPalette shown = help.Window()->palette();
    QApplication::setPalette(previous);
    const QTextBlock heading = help.Window()->document()->begin();
    ASSERT_EQ(heading.text().trimmed(), "Contents");
    const QColor headingInk = heading.begin().fragment().charFormat().foreground().color();
    // A default QColor is invalid, which serves as "not found yet" and stops both loops at the
    // first link.
    QColor linkInk;
    for (QTextBlock block = heading; block.isValid() && !linkInk.isValid(); block = block.next())
        for (auto piece = block.begin(); !piece.atEnd() && !linkInk.isValid(); ++piece)
            if (!piece.fragment().charFormat().anchorHref().isEmpty())
                linkInk = piece.fragment().charFormat().foreground().color();
    ASSERT_TRUE(linkInk.isValid()) << "no link in the document";
    EXPECT_NE(headingInk, linkInk) << "a heading, an anchor that links nowhere, is coloured as a link";

    // The headings' colour, the text's and the links' all stand out from the window's ground (4.5:1 at least).
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const double ground = luminance(shown.color(QPalette::Base));
    for (const QColor& ink : {headingInk, shown.color(QPalette::Text), linkInk}) {
        SCOPED_TRACE(ink.name().toStdString());
        const double a = luminance(ink);
        // The lighter of the two goes on top, so the ratio is at least 1 whichever is the ink.
        // Black on white gives 1.05 / 0.05 = 21. The dark theme's e6e6e6 text left on white paper
        // would give about 1.25 and fail.
        EXPECT_GE((std::max(a, ground) + 0.05) / (std::min(a, ground) + 0.05), 4.5);
    }
}
