// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: each kind of window by its role, and the help window's text and links.
#include "app/AccessibleWindows.h"
#include "app/HelpViewer.h"

#include <QAccessible>
#include <QDialog>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>

using namespace runbolt;

namespace {

// A window of the program's own kind: a class of its own straight on QWidget.
class PlainWindow : public QWidget {
    Q_OBJECT
};

// Qt keeps the interface in its own cache, so callers must not delete it.
QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The first child of window with role and name, or nothing.
QAccessibleInterface* ChildNamed(QAccessibleInterface* window, QAccessible::Role role, const QString& name) {
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        // A child may come back null, so it is tested before its role and name are asked for.
        if (child && child->role() == role && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

} // namespace

TEST(AccessibleWindows, EachWindowIsAnnouncedAsAWindowAndWhatLiesInsideItIsNot) {
    InstallAccessibleWindows();
    // Installed a second time on purpose: the roles below must come out the same however often it
    // is called.
    InstallAccessibleWindows();
    PlainWindow window;
    QWidget bare;
    QDialog dialog;
    // Having a parent makes this widget an area rather than a window, so it is the row that must
    // keep the role Client. The parent also deletes it.
    auto* area = new QWidget(&window);
    const struct {
        const char* what;
        QObject* object;
        QAccessible::Role role;
    } rows[] = {
        {"a window of the program's own class", &window, QAccessible::Window},
        {"a bare QWidget window", &bare, QAccessible::Window},
        {"a dialog", &dialog, QAccessible::Dialog},
        {"an area inside a window", area, QAccessible::Client},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // An assertion rather than an expectation, since the next line dereferences the interface.
        ASSERT_NE(Accessible(row.object), nullptr);
        EXPECT_EQ(Accessible(row.object)->role(), row.role);
    }
}

TEST(AccessibleWindows, TheHelpWindowReadsAsItsDocumentAndItsLinksAreLinksThatCanBeFollowed) {
    InstallAccessibleWindows();
    HelpViewer help;
    help.SetHelpFile(QStringLiteral("rbt95.hlp"));
    help.SetSearchPath({QStringLiteral(RUNBOLT_HELP_DOCUMENT_DIR)});
    help.JumpToTopic(QStringLiteral("Contents"));
    QTextBrowser* browser = help.Window();
    // The link's rectangle, its offscreen state and the scrolling checked further down depend on a
    // window that is really laid out and shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(browser));

    QAccessibleInterface* window = Accessible(browser);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Runbolt Help");
    QAccessibleTextInterface* text = window->textInterface();
    ASSERT_NE(text, nullptr) << "the document cannot be read";
    // QTextDocument counts the paragraph separator that ends every document, which is no text to
    // read; hence one less.
    EXPECT_EQ(text->characterCount(), browser->document()->characterCount() - 1);
    EXPECT_TRUE(text->text(0, text->characterCount()).contains("Runbolt keeps named groups of programs"));

    QStringList links;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        ASSERT_NE(child, nullptr);
        // child() and indexOfChild() must be each other's inverse, or a screen reader stepping
        // from one child to the next would lose its place.
        EXPECT_EQ(window->indexOfChild(child), i);
        if (child->role() == QAccessible::Link) {
            links << child->text(QAccessible::Name);
            // Each link must lead back to the window that lists it, so that the tree can be walked
            // both ways.
            EXPECT_EQ(child->parent(), window);
            EXPECT_TRUE(child->state().linked);
        }
    }
    for (const char* topic : {"The Groups window", "The Create Group window", "The Order form", "Support"})
        EXPECT_TRUE(links.contains(topic)) << topic << " is not a link: " << links.join(", ").toStdString();

    QAccessibleInterface* support = ChildNamed(window, QAccessible::Link, QStringLiteral("Support"));
    ASSERT_NE(support, nullptr);
    EXPECT_FALSE(support->state().offscreen);
    // Both rectangles are in screen coordinates, so they can be compared directly.
    EXPECT_TRUE(window->rect().contains(support->rect())) << "the link is not where it is drawn";
    QAccessibleActionInterface* action = support->actionInterface();
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Follows the link the way assistive technology does, through the action interface and without
    // a mouse click. The two checks after it show that the browser took the new address and also
    // moved: a fragment that was set without scrolling would pass the first and fail the second.
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(browser->source().fragment(), "Support");
    EXPECT_GT(browser->verticalScrollBar()->value(), 0) << "following the link did not scroll to its topic";
}

#include "AccessibleWindowsTest.moc"
