// SPDX-License-Identifier: GPL-3.0-or-later
// The Create Group window driven as a person uses it, over a temporary store and a folder tree made here.
#include "forms/sel.h"
#include "DarkTheme.h"
#include "FaultyHive.h"
#include "FileSystemKinds.h"
#include "QtPrinting.h"
#include "ScriptedDialogs.h"
#include "TempDir.h"
#include "TempStore.h"
#include "TestFiles.h"
#include "TestPlatform.h"
#include "WindowTest.h"
#include "app/ActivationTracker.h"
#include "app/ErrorReport.h"
#include "app/HelpViewer.h"
#include "app/Services.h"
#include "app/ShownName.h"
#include "forms/Grps.h"
#include "forms/widgets/DirectoryListBox.h"
#include "forms/widgets/DriveComboBox.h"
#include "forms/widgets/FileListBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace runbolt;
using namespace runbolt::test;

namespace {

// Puts the program's current folder back when the test ends.
class CurrentFolder {
public:
    // The old folder is read in the initialiser, before the body changes it; the other way round
    // there would be nothing to go back to. Objects nest: a second one made inside a test puts
    // back the fixture's folder, and the fixture's own then puts back the first.
    explicit CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

// Makes three programs whose names mix upper and lower case, one text file that the file list must
// leave out, and a subfolder with a single program. Returns its argument so that it can serve as a
// member initialiser.
std::filesystem::path MakeTree(const std::filesystem::path& top) {
    for (const char* name : {"alpha.exe", "Beta.EXE", "gamma.com", "notes.txt"})
        Touch(top / name);
    std::filesystem::create_directory(top / "sub");
    Touch(top / "sub" / "inner.exe");
    return top;
}

// Members are built in the order declared, and that order matters: the tree must exist before it
// is made current, and it must be current before the form is built, since the form takes its
// folder at creation. Destruction runs backwards, so the form goes before the old folder is
// restored and the tree is removed.
struct CreateGroup : ::testing::Test, WindowServices {
    TempDir dir;
    // The canonical path has its symbolic links resolved, so it compares equal to the folder names
    // the window reports. A temporary folder reached through a link would otherwise fail the
    // comparisons by text.
    std::filesystem::path top = MakeTree(std::filesystem::canonical(dir.path()));
    CurrentFolder current{Q(top)};
    FaultyHive hive{*store.hive};
    // The window's services reach the store through the fault-injecting hive (in place of WindowServices' own).
    Services services = Over(hive);
    TForm1 form{services};
    QWidget other; // another of the program's windows
    GroupStore groups = store.Groups();

    // The second window is tracked with a callback that does nothing, so that tests can switch to
    // it and back. The assertion stops a test at once if the form's creation or first reading
    // already put up a box, which would upset the exact comparisons of shown boxes later.
    void SetUp() override {
        activation.Track(&other, [] {});
        activation.WindowActivated(&form); // the first activation reads the folder
        ASSERT_TRUE(dialogs.shown.empty()) << dialogs.Texts().join("; ").toStdString();
    }
    // Runs after each test of this fixture while the form still exists, so its address can still
    // be compared with the owners of the boxes.
    void TearDown() override { ExpectBoxesOwnedBy(dialogs, &form); }

    // The qualified name is needed: inside the struct a plain Control would find this member and
    // hide the function of the namespace.
    template <typename T> T* Control(const char* name) { return test::Control<T>(form, name); }
    QPlainTextEdit* Files() { return Control<QPlainTextEdit>("Files"); }
    QLineEdit* Edit1() { return Control<QLineEdit>("Edit1"); }
    FileListBox* FileList() { return Control<FileListBox>("FileListBox1"); }
    DirectoryListBox* DirList() { return Control<DirectoryListBox>("DirectoryListBox1"); }
    void Click(const char* button) { QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton); }
    // Clicks the item as a mouse would, so the list's own selection handling runs. visualItemRect
    // gives viewport coordinates, hence the click goes to the viewport and not to the list. A
    // failed assertion leaves only this helper; the calling test goes on.
    void Pick(const QString& name) {
        const auto found = FileList()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QListWidget* list = FileList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }
    // Takes the text shown in the list, such as "sub", not a full path. Making the item current
    // does not open it; the Return key does.
    void Open(const QString& folder) {
        DirectoryListBox* list = DirList();
        const auto found = list->findItems(folder, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << folder.toStdString();
        list->setCurrentItem(found.first());
        QTest::keyClick(list, Qt::Key_Return);
    }
    QString Path(const char* name) { return Q(top / name); }
    // The text a pick is expected to write into Group Files, which may differ in form from the
    // plain path that Path gives.
    QString Picked(const char* name) { return PickedForm(top / name); }
    // "Error" is the value returned for an entry that does not exist. It lets a test tell a
    // missing entry from one saved as an empty string, which reads back as "".
    std::string Entry(const std::string& group, const std::string& ident) {
        return groups.ReadEntry(group, ident, "Error");
    }
    // The activation is reported to the tracker by hand, so the tests do not depend on a window
    // manager giving the form the focus.
    void Show() {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        activation.WindowActivated(&form);
    }
};

// Keeps the order of the rows, so comparing the result with a list checks the sorting as well as
// the contents.
QStringList ItemTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

} // namespace

TEST_F(CreateGroup, ResizedLargerItGivesTheRoomToItsListsAndAtItsDesignedSizeAllIsAsLaidOut) {
    Show();
    // Only the outer blocks are compared with one another. A group box and the controls laid out
    // in it overlap by design, so those pairs stand in the next table and are tested for
    // containment instead.
    const char* blocks[] = {"Panel2", "GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4", "BitBtn2"};
    const char* inside[][2] = {{"DriveComboBox1", "GroupBox1"},
                               {"DirectoryListBox1", "GroupBox1"},
                               {"FileListBox1", "GroupBox2"},
                               {"BitBtn3", "GroupBox3"},
                               {"BitBtn1", "GroupBox3"}};
    const char* controls[] = {
        "Panel2", "GroupBox1", "DriveComboBox1", "DirectoryListBox1", "GroupBox2", "FileListBox1", "GroupBox3",
        "Files",  "BitBtn3",   "BitBtn1",        "GroupBox4",         "Edit1",     "Save",         "BitBtn2"};
    // geometry() is relative to the parent widget. Comparing two of these rectangles directly
    // therefore relies on both controls having the same parent.
    const auto at = [&](const char* name) { return Control<QWidget>(name)->geometry(); };
    std::map<std::string, QRect> designed;
    for (const char* name : controls)
        designed[name] = at(name);
    // The columns' boxes as laid out overlap along a strip of two pixels; no more than that once the window is
    // larger.
    const auto overlap = [&](const char* a, const char* b) {
        // Measures the thickness of the shared area by its shorter side: boxes sharing a strip 2
        // wide and 200 high give 2, while one block truly covering another gives a large number.
        const QRect both = at(a).intersected(at(b));
        return both.isEmpty() ? 0 : std::min(both.width(), both.height());
    };
    // A block overlaps itself fully, so its pairing with itself counts as 0. Checking the design
    // first shows that the limit of two pixels holds before anything is resized.
    for (const char* a : blocks)
        for (const char* b : blocks)
            ASSERT_LE(a == b ? 0 : overlap(a, b), 2) << a << " and " << b << " as laid out";
    auto* panel = Control<QWidget>("Panel1");
    const QSize small = form.size();

    // The extra 200 of width is split between the two columns, 100 each. The extra 160 of height
    // is split between the two lists stacked on the left, 80 each, while Group Files alone takes
    // it on the right.
    form.resize(small + QSize(200, 160));
    // The panel follows the window through later events, so the sizes can be read only after
    // waiting. The panel starts 336 wide and should reach 536, so passing 400 shows that the
    // resize has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->width() > 400; }));
    const auto grown = [&](const char* name) { return at(name).size() - designed[name].size(); };
    EXPECT_EQ(grown("DirectoryListBox1"), QSize(100, 80));
    EXPECT_EQ(grown("FileListBox1"), QSize(100, 80));
    EXPECT_EQ(grown("Files"), QSize(100, 160)) << "Group Files takes the right column's height";
    // The name box is a single line: it takes its column's extra width and none of the height.
    EXPECT_EQ(grown("Edit1"), QSize(100, 0));
    // The blocks share the room without covering one another, inside the window.
    for (const char* a : blocks) {
        SCOPED_TRACE(a);
        EXPECT_TRUE(panel->rect().contains(at(a)));
        for (const char* b : blocks) {
            if (a != b) {
                EXPECT_LE(overlap(a, b), 2) << b << " covers it";
            }
        }
    }
    for (const auto& [control, box] : inside)
        EXPECT_TRUE(at(box).contains(at(control))) << control;
    // Compares the gap below the button before and after. The form's height stands in for the
    // panel's in the designed case, because the panel fills the window at that size, as the wait
    // below also expects.
    EXPECT_EQ(panel->height() - at("BitBtn2").bottom(), small.height() - designed["BitBtn2"].bottom())
        << "Close stays at the bottom";

    // Back at its designed size, every control is where it was laid out.
    form.resize(small);
    // Equality with the form's old size is the sign that shrinking has been laid out. Sizes left
    // over from the larger window would show up in the loop that follows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->size() == small; }));
    for (const char* name : controls)
        EXPECT_EQ(at(name), designed[name]) << name;
}

TEST_F(CreateGroup, WindowIsLaidOutAsDesigned) {
    EXPECT_EQ(form.windowTitle(), "RBT............Create Group");
    EXPECT_EQ(form.size(), QSize(336, 354));
    EXPECT_EQ(Control<QPushButton>("Save")->text(), "&Save Group");
    EXPECT_TRUE(Control<QPushButton>("Save")->isDefault());
    EXPECT_EQ(Control<QPushButton>("BitBtn2")->size(), QSize(108, 20));
    EXPECT_EQ(Files()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(Files()->accessibleName(), "Group Files");
    EXPECT_EQ(Edit1()->accessibleName(), "Group Name");
    EXPECT_EQ(FileList()->accessibleName(), "Exe Files");

    // Keyboard order: group boxes and panels take no focus, so the chain runs through the rest.
    const QStringList order{"DriveComboBox1", "DirectoryListBox1", "FileListBox1", "Files",  "Edit1",
                            "Save",           "BitBtn2",           "BitBtn3",      "BitBtn1"};
    QStringList chain;
    QWidget* widget = Control<QWidget>("DriveComboBox1");
    // The focus chain is a ring that also passes through widgets outside the list, such as
    // viewports, so names not expected are skipped. The limit of 200 steps ends the walk if an
    // expected control is missing, and the comparison then fails instead of the loop running on.
    for (int step = 0; step < 200 && chain.size() < order.size(); ++step, widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() != Qt::NoFocus && order.contains(widget->objectName()) &&
            !chain.contains(widget->objectName()))
            chain << widget->objectName();
    }
    EXPECT_EQ(chain, order);
}

TEST_F(CreateGroup, EachGroupBoxFramesItsControlsWithItsCaptionOnTheFrameLine) {
    struct Row {
        const char* box;
        std::vector<const char*> inside; // laid out within the box's frame, on Panel1 or in the box itself
    };
    const Row rows[] = {
        {"GroupBox1", {"DriveComboBox1", "DirectoryListBox1"}},
        {"GroupBox2", {"FileListBox1"}},
        {"GroupBox3", {"Files", "BitBtn3", "BitBtn1"}},
        {"GroupBox4", {"Edit1", "Save"}},
    };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Taken once the window is exposed, so the picture shows the final layout. Widget coordinates
    // are later used directly as pixel positions in it.
    const QImage drawn = form.grab().toImage();
    auto* panel = Control<QWidget>("Panel1");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.box);
        auto* box = Control<QGroupBox>(row.box);
        // The option is filled in by hand because the group box's own initStyleOption is
        // protected. With it the style can be asked where it would put the frame and the caption.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        // The style answers in the box's own coordinates. Moving the frame to the panel's
        // coordinates lets it be compared with controls whether they are children of the panel or
        // of the box.
        const QRect frame = box->style()
                                ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box)
                                .translated(box->mapTo(panel, QPoint()));
        // Taking off the box's top turns the frame's top back into the box's coordinates, those of
        // the caption. The line must lie between the caption's top and bottom rows.
        EXPECT_GE(frame.top() - box->mapTo(panel, QPoint()).y(), caption.top()) << "the line runs through the caption";
        EXPECT_LE(frame.top() - box->mapTo(panel, QPoint()).y(), caption.bottom());
        const QRect within = frame.adjusted(2, 2, -2, -2); // inside the etched line's two pixels
        for (const char* name : row.inside) {
            auto* control = Control<QWidget>(name);
            // mapTo works through any number of parents, so this position is right for a control
            // at either level.
            const QRect placed(control->mapTo(panel, QPoint()), control->size());
            EXPECT_TRUE(within.contains(placed)) << name << " runs over the frame of " << row.box;
        }
        // As drawn: the first row beside the caption that is not the window's colour is the frame line.
        const QPoint corner = box->mapTo(&form, QPoint());
        // Six pixels in from the right edge the column is clear of the caption, so going down it
        // the first change of colour can only be the frame.
        const int x = corner.x() + box->width() - 6;
        const QRgb ground = drawn.pixel(x, corner.y());
        // Stays -1 if the whole column has one colour, which cannot equal the frame's offset, so a
        // frame that is not drawn at all fails the test too.
        int line = -1;
        for (int y = corner.y(); y < corner.y() + box->height() && line < 0; ++y)
            if (drawn.pixel(x, y) != ground)
                line = y - corner.y();
        EXPECT_EQ(line, frame.top() - box->mapTo(panel, QPoint()).y());
    }
}

TEST_F(CreateGroup, TheListsShowTheFolderCurrentAtCreationReadWhenTheWindowFirstBecomesActive) {
    // A second form, built while the tree's top folder is current but not yet activated, shows the
    // state before the first reading. The fixture's own form has already passed that point.
    TForm1 hidden{services};
    auto* folders = hidden.findChild<DirectoryListBox*>("DirectoryListBox1");
    auto* files = hidden.findChild<FileListBox*>("FileListBox1");
    EXPECT_EQ(folders->count(), 0) << "a window that stays hidden reads no folder";
    EXPECT_EQ(files->count(), 0);
    // The drive is known from creation on, although both lists are still empty.
    const QString drive = hidden.findChild<DriveComboBox*>("DriveComboBox1")->Drive();
    EXPECT_FALSE(drive.isEmpty());
    EXPECT_TRUE(Q(top).startsWith(drive)) << drive.toStdString();

    // The current folder changes between creation and first activation. The lists must still show
    // the top folder, which proves that the form remembered it instead of asking again.
    CurrentFolder elsewhere{Path("sub")};
    activation.WindowActivated(&hidden);
    EXPECT_EQ(folders->Directory(), Q(top));
    // The open folder is the current row, shown by its last name alone, and its subfolder follows
    // below it.
    EXPECT_EQ(folders->currentItem()->text(), Q(top.filename()));
    EXPECT_EQ(ItemTexts(*folders).last(), "sub");
    EXPECT_EQ(files->Directory(), Q(top));
    // The sorting ignores case: by character code "Beta.EXE" would come before "alpha.exe". The
    // text file is left out.
    EXPECT_EQ(ItemTexts(*files), QStringList({"alpha.exe", "Beta.EXE", "gamma.com"}));
}

TEST_F(CreateGroup, OpeningAFolderListsItsFilesAndOnlyAnotherDriveGoesToItsRoot) {
    if (RunsOnWindows())
        GTEST_SKIP() << "the folders are shown from Linux's one root, \"/\"";
    Open("sub");
    EXPECT_EQ(DirList()->Directory(), Path("sub"));
    EXPECT_EQ(FileList()->Directory(), Path("sub"));
    EXPECT_EQ(ItemTexts(*FileList()), QStringList({"inner.exe"}));

    // The drive holding the folder chosen again from the opened list: the folder stays.
    auto* drives = Control<DriveComboBox>("DriveComboBox1");
    // Choosing the same row again leaves the index unchanged. The folder must stay as it is and
    // not jump to the drive's root.
    drives->showPopup();
    const int holding = drives->currentIndex();
    drives->view()->setCurrentIndex(drives->model()->index(holding, 0));
    QTest::keyClick(drives->view(), Qt::Key_Return);
    EXPECT_EQ(drives->currentIndex(), holding);
    EXPECT_EQ(DirList()->Directory(), Path("sub"));
    EXPECT_EQ(FileList()->Directory(), Path("sub"));

    // Another drive: its root. The folder tree stands in for a second drive.
    drives->List({{"/", "ext4", "/dev/sda1", ""}, {Q(top), "vfat", "/dev/sdb1", "USB"}}, Path("sub"));
    ASSERT_EQ(drives->Drive(), Q(top));
    // The tree stands in the second row, so Up moves to "/" and Down later returns. Coming back
    // lands on the tree's top and not in "sub", because a change of drive goes to its root.
    QTest::keyClick(drives, Qt::Key_Up);
    ASSERT_EQ(drives->Drive(), "/");
    EXPECT_EQ(DirList()->Directory(), "/");
    EXPECT_EQ(FileList()->Directory(), "/");
    EXPECT_EQ(DirList()->item(0)->text(), "/");
    QTest::keyClick(drives, Qt::Key_Down);
    EXPECT_EQ(DirList()->Directory(), Q(top));
    EXPECT_EQ(ItemTexts(*FileList()), QStringList({"alpha.exe", "Beta.EXE", "gamma.com"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(CreateGroup, TheFocusStartsOnTheFirstControlOfTheKeyboardOrder) {
    form.show();
    form.activateWindow();
    // There is no focus widget until a window of the program is active, so the test has to wait
    // here first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "DriveComboBox1");
}

TEST_F(CreateGroup, TheDriveSelectorIsNamedByItsCaptionAreaAndValuedByItsDrive) {
    auto* drives = Control<DriveComboBox>("DriveComboBox1");
    // What a screen reader would be given: the caption above as the name, the chosen drive as the
    // value, and the drop-down list as the only child.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(drives);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::ComboBox);
    EXPECT_EQ(read->text(QAccessible::Name), "Drive/Directory");
    EXPECT_EQ(read->text(QAccessible::Value), drives->currentText());
    ASSERT_EQ(read->childCount(), 1);
    EXPECT_EQ(read->child(0)->object(), drives->view());
    EXPECT_EQ(read->indexOfChild(read->child(0)), 0);
}

TEST_F(CreateGroup, TheNavyAndBlackCaptionsAreAsDesignedUnderALightThemeAndFittedToADarkOne) {
    struct Row {
        const char* name;
        QPalette::ColorRole text;
        QColor colour;
    };
    const Row rows[] = {
        {"Panel2", QPalette::WindowText, QColor(0x00, 0x00, 0x80)},
        {"Save", QPalette::ButtonText, QColor(0x00, 0x00, 0x80)},
        {"BitBtn3", QPalette::ButtonText, Qt::black},
    };
    // Under a light theme: the designed colours, on the window's own ground.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* control = Control<QWidget>(row.name);
        EXPECT_EQ(control->palette().color(row.text), row.colour);
        // The control's ground must be the same colour as the form's, so that setting the text
        // colour leaves no patch of another shade behind it.
        EXPECT_EQ(control->palette().color(control->backgroundRole()), form.palette().color(control->backgroundRole()));
    }
    // Stays in force until the end of the test. The form is built after it, so that it chooses its
    // colours under the dark palette; the fixture's form was built under the light one.
    test::DarkTheme dark;
    TForm1 themed{services};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* control = themed.findChild<QWidget*>(row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_GE(test::TextContrast(*control, row.text), 4.5);
        EXPECT_EQ(control->palette().color(control->backgroundRole()),
                  themed.palette().color(control->backgroundRole()));
    }
    // Only the hue is compared, so the colour may be made lighter for contrast. Navy's hue is 240
    // of 360 degrees, about 0.667, and the tolerance of 0.01 allows some 3.6 degrees either way.
    EXPECT_NEAR(themed.findChild<QWidget*>("Save")->palette().color(QPalette::ButtonText).hslHueF(),
                QColor(0x00, 0x00, 0x80).hslHueF(), 0.01)
        << "navy stays blue";
    // As drawn: the caption's ground is the window's dark one.
    const QImage panel = themed.findChild<QWidget*>("Panel2")->grab().toImage();
    // Lightness runs from 0 to 255. The palette alone could be right while the panel paints
    // something else, so a pixel near the top edge is read from the drawn picture.
    EXPECT_LE(QColor(panel.pixel(panel.width() / 2, 3)).lightness(), 100) << "the caption's ground as drawn";
}

TEST_F(CreateGroup, PickingAFileAppendsItsFullPathEveryTime) {
    Pick("Beta.EXE");
    Pick("alpha.exe");
    Pick("Beta.EXE"); // picked again after another: listed again
    // Each pick ends with a line break, the last one too, and duplicates are kept in the order
    // picked.
    EXPECT_EQ(Files()->toPlainText(),
              Picked("Beta.EXE") + "\n" + Picked("alpha.exe") + "\n" + Picked("Beta.EXE") + "\n");

    Files()->setPlainText("typed by hand"); // no final line break: the pick still starts a line of its own
    Pick("gamma.com");
    EXPECT_EQ(form.Lines(), QStringList({"typed by hand", Picked("gamma.com")}));
}

TEST_F(CreateGroup, DroppedFilesAreAppendedAsIfPicked) {
    // The events hold only a pointer to this object, so it must outlive both of them.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(Path("gamma.com")), QUrl::fromLocalFile(Path("sub")),
                  QUrl::fromLocalFile(Path("notes.txt"))});
    QWidget* viewport = Files()->viewport();
    // A drop follows an accepted enter event, so that one is sent and checked first. Both go to
    // the viewport, which is where a scrolling text area receives drags.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(viewport, &drop);
    // The order of the dropped files is kept. The text file is taken here although the file list
    // does not show it: only the folder is left out.
    EXPECT_EQ(form.Lines(), QStringList({Picked("gamma.com"), Picked("notes.txt")})); // the folder is no program
}

TEST_F(CreateGroup, LinesCountAsWrittenAndUndoDeletesTheLastOne) {
    struct Row {
        QString text;
        QStringList lines;
        QString afterUndo;
    };
    // A line break ends a line and does not begin another: "one\n" is one line, while "one\n\n" is
    // "one" and an empty line. Undo removes the last line, typed to its end or not, and leaves the
    // break of the line before it; on an empty list it changes nothing.
    const Row rows[] = {
        {"", {}, ""},
        {"one\n", {"one"}, ""},
        {"one", {"one"}, ""},
        {"one\ntwo\n", {"one", "two"}, "one\n"},
        {"one\ntwo", {"one", "two"}, "one\n"},
        {"one\n\ntwo\n", {"one", "", "two"}, "one\n\n"},
        {"one\n\n", {"one", ""}, "one\n"},
        {"\n", {""}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        Files()->setPlainText(row.text);
        EXPECT_EQ(form.Lines(), row.lines);
        Click("BitBtn1");
        EXPECT_EQ(Files()->toPlainText(), row.afterUndo);
    }

    Files()->clear();
    for (const char* name : {"alpha.exe", "Beta.EXE", "gamma.com"})
        Pick(name);
    Click("BitBtn1");
    EXPECT_EQ(form.Lines(), QStringList({Picked("alpha.exe"), Picked("Beta.EXE")}));
}

TEST_F(CreateGroup, ClearEmptiesTheListAndTheName) {
    Pick("alpha.exe");
    Edit1()->setText("Tools");
    Click("BitBtn3");
    EXPECT_TRUE(Files()->toPlainText().isEmpty());
    EXPECT_TRUE(Edit1()->text().isEmpty());
}

TEST_F(CreateGroup, CloseHidesTheWindowKeepingItsContents) {
    Show();
    Edit1()->setText("Tools");
    Click("BitBtn2");
    EXPECT_FALSE(form.isVisible());
    // Hiding does not clear the name. The fields are emptied later, when the window becomes active
    // again after another one.
    EXPECT_EQ(Edit1()->text(), "Tools");
}

TEST_F(CreateGroup, EachCheckShowsItsMessageAndWritesNothing) {
    // An existing group for the row that tries the name in other case. Its own writing is dropped
    // from the record in the next step, so that what remains can come only from the form.
    groups.WriteEntry("Games", "Nos", "0");
    hive.writes.clear();
    const QString twoFiles = "/bin/a.exe\n/bin/b.exe\n";
    struct Row {
        const char* what;
        QString files, name, message, filesAfter, nameAfter;
    };
    // Two patterns run through the rows. A refused list of one program is cleared and the name
    // kept; a refused name is cleared and the list kept. The NUL name is joined from pieces
    // because a plain literal would end at the NUL.
    const Row rows[] = {
        {"empty list", "", "Tools", "You cannot have an empty Group !", "", "Tools"},
        {"one file", "/bin/a.exe\n", "Tools", "Sorry - you cannot have a 1 program Group", "", "Tools"},
        {"no name", twoFiles, "", "You must have a name for this Group", twoFiles, ""},
        {"existing name in other case", twoFiles, "games",
         "A group with this name already exists - please choose another name", twoFiles, ""},
        {"name holding a backslash", twoFiles, "Tools\\Old",
         "A group name cannot contain \"\\\" - please choose another name", twoFiles, ""},
        {"name holding a NUL", twoFiles, QString("ab") + QChar(0) + "cd",
         "A group name cannot contain a NUL character - please choose another name", twoFiles, ""},
        {"name holding a line break", twoFiles, "Tools\nOld",
         "A group name cannot contain a line break - please choose another name", twoFiles, ""},
        {"the name \"..\"", twoFiles, "..", "A group name cannot be \".\" or \"..\" - please choose another name",
         twoFiles, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        dialogs.Clear();
        Files()->setPlainText(row.files);
        Edit1()->setText(row.name);
        // Made anew for each row, so its count starts at 0.
        QSignalSpy saved(&form, &TForm1::GroupSaved);
        Click("Save");
        // The refusal must be the only box: each check ends the save before the user is asked to
        // confirm.
        EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"plain", row.message}}));
        EXPECT_EQ(Files()->toPlainText(), row.filesAfter);
        EXPECT_EQ(Edit1()->text(), row.nameAfter);
        EXPECT_EQ(saved.count(), 0);
    }
    // Checked once after the loop, so it covers the attempts of all the rows together.
    EXPECT_TRUE(hive.writes.empty());
    std::vector<std::string> names;
    groups.ListGroups(names);
    EXPECT_EQ(names, std::vector<std::string>({"Games"}));
}

TEST_F(CreateGroup, TheNameBoxTakesANameWholeAndSaveRefusesOneLongerThanTheStoreTakes) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const QString tooLong = "A group name cannot be longer than 255 characters - please choose another name";
    // The limit counts UTF-16 units: 128 emoji make 256 and are refused, 127 with a letter make
    // 255 and are taken. Those 255 units are 509 bytes in UTF-8, so a limit in bytes would fail
    // that row.
    const struct {
        const char* what;
        QString typed;
        bool saved;
    } rows[] = {
        {"300 letters", QString(300, 'n'), false},
        {"128 emoji: 256 units", smile.repeated(128), false},
        {"127 emoji and a letter: 255 units", smile.repeated(127) + "x", true},
        {"255 letters", QString(255, 'n'), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        dialogs.Clear();
        Files()->setPlainText("/bin/a.exe\n/bin/b.exe\n");
        Edit1()->clear();
        Edit1()->setFocus();
        // The box must not cut the text to a maximum length. A silently shortened name could be
        // saved as something other than what was pasted; refusing it is left to Save.
        Edit1()->insert(row.typed); // as a paste inserts it
        EXPECT_EQ(Edit1()->text(), row.typed) << "taken whole";
        // A refused row must never reach the question, so an answer is laid ready only for rows
        // that are saved.
        if (row.saved)
            dialogs.confirmations = {Answer::Yes};
        Click("Save");
        const std::string name = row.typed.toStdString();
        if (row.saved) {
            EXPECT_EQ(dialogs.Texts(),
                      QStringList({"Are you happy with these settings ?", ShownName(row.typed) + " save sucsseful"}));
            EXPECT_EQ(Entry(name, "Nos"), "2");
            // Removed again so that the check at the end of each round can expect an empty store,
            // whether the row was saved or refused.
            groups.EraseGroup(name);
        } else {
            EXPECT_EQ(dialogs.Texts(), QStringList({tooLong}));
            EXPECT_TRUE(Edit1()->text().isEmpty()) << "the name is cleared for another";
            EXPECT_EQ(Files()->toPlainText(), "/bin/a.exe\n/bin/b.exe\n");
        }
        std::vector<std::string> names;
        groups.ListGroups(names);
        EXPECT_TRUE(names.empty()) << "nothing saved under a cut name";
    }

    // Half of a pair, which no name can be stored with, is taken out.
    Edit1()->setText("ab");
    Edit1()->end(false);
    // Inserts only the first unit of the emoji's surrogate pair, which is not a character by
    // itself. The box drops it and keeps the letters around it.
    Edit1()->insert(QString(smile.at(0)));
    EXPECT_EQ(Edit1()->text(), "ab");
}

TEST_F(CreateGroup, SaveWritesEachEntryAndTheCountAfterEachThenTellsTheGroupsWindow) {
    TForm2 groupsWindow(services);
    // The groups window is the context object, so the connection ends with it. The call runs
    // directly inside the save, and the new group is therefore listed by the time Click returns.
    QObject::connect(&form, &TForm1::GroupSaved, &groupsWindow, [&] { groupsWindow.GetKeys(); });
    Pick("alpha.exe");
    Files()->appendPlainText("");                      // an empty line inside counts and is saved empty
    Files()->insertPlainText("C:\\GAMES\\DOOM.EXE\n"); // typed by hand: kept as typed
    Edit1()->setText("Tools");
    dialogs.confirmations = {Answer::Yes};
    QSignalSpy saved(&form, &TForm1::GroupSaved);
    // Cleared after the preparations, so the comparison below sees the writes of this save alone.
    hive.writes.clear();

    Click("Save");

    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"confirmation", "Are you happy with these settings ?"},
                                                 {"plain", "Tools save sucsseful"}}));
    const std::string alpha = Picked("alpha.exe").toStdString();
    // The list has three lines: the picked path, the empty one and the typed one. Nos holds the
    // full count of 3 after the first entry already; it does not climb 1, 2, 3.
    EXPECT_EQ(hive.writes,
              std::vector<std::string>({"1=" + alpha, "Nos=3", "2=", "Nos=3", "3=C:\\GAMES\\DOOM.EXE", "Nos=3"}));
    // Read back under "tools" although saved as "Tools": the store finds a group whatever the case
    // of its name.
    EXPECT_EQ(Entry("tools", "1"), alpha);
    EXPECT_EQ(Entry("tools", "2"), "");
    EXPECT_EQ(Entry("tools", "3"), "C:\\GAMES\\DOOM.EXE");
    EXPECT_EQ(Entry("tools", "Nos"), "3");
    EXPECT_TRUE(Files()->toPlainText().isEmpty());
    EXPECT_TRUE(Edit1()->text().isEmpty());
    EXPECT_EQ(saved.count(), 1);
    auto* listed = groupsWindow.findChild<QAbstractItemView*>("ListBox1");
    ASSERT_NE(listed, nullptr);
    ASSERT_EQ(listed->model()->rowCount(), 1);
    EXPECT_EQ(listed->model()->index(0, 0).data().toString(), "Tools");
}

TEST_F(CreateGroup, TheConfirmationEndsTheSaveOnlyOnNo) {
    struct Row {
        Answer answer;
        bool saves;
    };
    // Closing the question without an answer counts as agreement; No alone stops the save.
    for (const Row& row : {Row{Answer::No, false}, Row{Answer::Closed, true}, Row{Answer::Yes, true}}) {
        SCOPED_TRACE(static_cast<int>(row.answer));
        // Without this the group saved in the Closed round would make the Yes round fail as a
        // duplicate name.
        groups.EraseGroup("Tools");
        Files()->setPlainText("/bin/a.exe\n/bin/b.exe\n");
        Edit1()->setText("Tools");
        dialogs.confirmations = {row.answer};
        Click("Save");
        // The three checks go together: a finished save leaves the group stored and both fields
        // empty, a declined one leaves no group and both fields filled.
        EXPECT_EQ(groups.GroupExists("Tools"), row.saves);
        EXPECT_EQ(Edit1()->text().isEmpty(), row.saves);
        EXPECT_EQ(Files()->toPlainText().isEmpty(), row.saves);
    }
}

TEST_F(CreateGroup, ANameOfTheLongestLengthTheStoreTakesIsSaved) {
    const std::string name(255, 'n');
    Files()->setPlainText("/bin/a.exe\n/bin/b.exe\n");
    Edit1()->setText(QString::fromStdString(name));
    dialogs.confirmations = {Answer::Yes};
    Click("Save");
    EXPECT_EQ(Entry(name, "Nos"), "2");
}

TEST_F(CreateGroup, AStoreFailureEndsTheSaveWritingNothingAndKeepingTheFields) {
    Files()->setPlainText("/bin/a.exe\n/bin/b.exe\n");
    Edit1()->setText("Tools");
    dialogs.confirmations = {Answer::Yes};
    QSignalSpy saved(&form, &TForm1::GroupSaved);
    hive.writes.clear();
    // The failure comes after the save has already written something, so the checks below show
    // that earlier writes are taken back and not merely that later ones are missing.
    hive.faults = {{Call::WriteValue, std::nullopt, 2, KeyStatus::IoError, "disk full"}}; // the second entry
    Click("Save");
    // An assertion and not an expectation, because back() on an empty vector is undefined. The two
    // boxes are the question and then the report.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown.back().kind, "report");
    EXPECT_FALSE(groups.GroupExists("Tools")) << "a group is saved whole or not at all";
    // "Error" here means that the first entry is gone as well.
    EXPECT_EQ(Entry("Tools", "1"), "Error");
    EXPECT_EQ(Files()->toPlainText(), "/bin/a.exe\n/bin/b.exe\n");
    EXPECT_EQ(Edit1()->text(), "Tools");
    EXPECT_EQ(saved.count(), 0);
}

// Dialogs during which another running copy saves a group of its own.
struct RacingDialogs : ScriptedDialogs {
    std::function<void()> meanwhile;
    // The callback runs before the answer is given, which is after the form's first check of the
    // name and before its writing. That is the gap in which another copy could take the name.
    Answer Confirmation(QWidget* owner, const QString& text) override {
        // Calling an empty std::function throws, so one that has not been set is skipped.
        if (meanwhile)
            meanwhile();
        return ScriptedDialogs::Confirmation(owner, text);
    }
};

TEST(CreateGroupRacing, ANameTakenByAnotherCopyWhileConfirmingIsRefusedAndNothingIsBlended) {
    TempStore store;
    // The fixture is not used here because the dialogs must be of the racing kind. The objects
    // below refer to those above them, so the form stands after all its services and is destroyed
    // before them.
    RacingDialogs dialogs;
    ErrorReport errors{dialogs};
    ActivationTracker activation;
    HelpViewer help;
    Services services{*store.hive, dialogs, errors, activation, help};
    TForm1 form(services);
    const auto otherCopy = store.OpenAgain(); // the same store, opened by another running copy
    GroupStore theirs(*otherCopy);
    // The other copy writes the name in capitals, so the second check has to ignore case just as
    // the first does.
    dialogs.meanwhile = [&] {
        theirs.WriteEntry("TOOLS", "1", "/usr/bin/theirs");
        theirs.WriteEntry("TOOLS", "Nos", "1");
    };
    form.findChild<QPlainTextEdit*>("Files")->setPlainText("/bin/a.exe\n/bin/b.exe\n");
    form.findChild<QLineEdit*>("Edit1")->setText("Tools");
    dialogs.confirmations = {Answer::Yes};
    QSignalSpy saved(&form, &TForm1::GroupSaved);
    QTest::mouseClick(form.findChild<QPushButton*>("Save"), Qt::LeftButton);

    // The question appears before the refusal, so the name was free when first checked and is
    // checked again after the answer.
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"confirmation", "Are you happy with these settings ?"},
                                                 {"plain", "A group with this name already exists - please "
                                                           "choose another name"}}));
    EXPECT_TRUE(form.findChild<QLineEdit*>("Edit1")->text().isEmpty());
    EXPECT_EQ(form.findChild<QPlainTextEdit*>("Files")->toPlainText(), "/bin/a.exe\n/bin/b.exe\n");
    EXPECT_EQ(saved.count(), 0);
    GroupStore groups = store.Groups();
    // The other copy's group is whole: its count is still 1 and its only entry is its own. Saving
    // over it would have given a count of 2 and a second entry.
    EXPECT_EQ(groups.ReadEntry("Tools", "Nos", "Error"), "1");
    EXPECT_EQ(groups.ReadEntry("Tools", "1", "Error"), "/usr/bin/theirs");
    EXPECT_EQ(groups.ReadEntry("Tools", "2", "Error"), "Error") << "no entry of this copy's list";
}

TEST(CreateGroupWithoutStore, AStoreThatCannotBeOpenedIsReportedAndSavingSaysSo) {
    // Each attempt to open a key fails. RunAtomically only runs the work, so an exception thrown
    // inside passes straight to the caller.
    struct Unopenable : KeyStore {
        std::unique_ptr<Key> createKey(const std::string&) override {
            throw KeyStoreError(KeyStatus::IoError, "Cannot open the group store: disk gone");
        }
        void RunAtomically(const std::function<void()>& work) override { work(); }
    } hive;
    ScriptedDialogs dialogs;
    ErrorReport errors{dialogs};
    ActivationTracker activation;
    HelpViewer help;
    Services services{hive, dialogs, errors, activation, help};
    TForm1 form(services);
    // The constructor reports the failure and still finishes, so the window can be used without a
    // store. The report ends the message with a full stop.
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"report", "Cannot open the group store: disk gone."}}));

    dialogs.Clear();
    form.findChild<QPlainTextEdit*>("Files")->setPlainText("/bin/a.exe\n/bin/b.exe\n");
    form.findChild<QLineEdit*>("Edit1")->setText("Tools");
    QTest::mouseClick(form.findChild<QPushButton*>("Save"), Qt::LeftButton);
    // The report comes alone: no question is asked first, since there is nothing to save into.
    EXPECT_EQ(dialogs.shown, std::vector<Shown>({{"report", "The group store is not open."}}));
}

TEST_F(CreateGroup, EnterSavesFromTheNameBoxAndDoesEachControlsOwnWorkElsewhere) {
    Show();
    // The name box: the default button.
    Files()->setPlainText("/bin/a.exe\n/bin/b.exe\n");
    Edit1()->setText("Tools");
    dialogs.confirmations = {Answer::Yes};
    // The key is sent to the name box, not to the button. The group's existence proves that the
    // window's default button was pressed.
    QTest::keyClick(Edit1(), Qt::Key_Return);
    EXPECT_TRUE(groups.GroupExists("Tools"));
    EXPECT_EQ(dialogs.Texts(), QStringList({"Are you happy with these settings ?", "Tools save sucsseful"}));

    // The list: a new line, no save.
    dialogs.Clear();
    Files()->setPlainText("/bin/a.exe");
    // setPlainText leaves the cursor at the start. Without this move the new line would be made in
    // front of the first path.
    Files()->moveCursor(QTextCursor::End);
    QTest::keyClick(Files(), Qt::Key_Return);
    QTest::keyClicks(Files(), "/bin/b.exe");
    EXPECT_EQ(form.Lines(), QStringList({"/bin/a.exe", "/bin/b.exe"}));

    // The folder list: opens the folder, no save.
    Open("sub");
    EXPECT_EQ(DirList()->Directory(), Path("sub"));

    // A focused button: presses that button.
    Edit1()->setText("Other");
    // Save is the default button, yet the focused one takes the key. The empty list shows that
    // Clear ran, and the absence of boxes covers the two steps before as well.
    QTest::keyClick(Control<QPushButton>("BitBtn3"), Qt::Key_Return);
    EXPECT_TRUE(Files()->toPlainText().isEmpty());
    EXPECT_TRUE(dialogs.shown.empty());

    // The file list has no use for Enter: the default button takes it.
    QTest::keyClick(FileList(), Qt::Key_Return);
    // The list was just cleared, so the message for an empty group is the proof that Save was
    // pressed.
    EXPECT_EQ(dialogs.Texts(), QStringList({"You cannot have an empty Group !"}));
}

TEST_F(CreateGroup, BecomingActiveFromAnotherWindowClearsBothFieldsAModalDoesNot) {
    Show();
    Pick("alpha.exe");
    Pick("gamma.com");
    Edit1()->setText("Tools");
    // No other window was activated in between, so this counts as the same stay in the form and
    // both lines survive.
    activation.WindowActivated(&form); // back from a message box opened here
    EXPECT_EQ(form.Lines().size(), 2);
    activation.WindowActivated(&other);
    activation.WindowActivated(&form);
    EXPECT_TRUE(Files()->toPlainText().isEmpty());
    EXPECT_TRUE(Edit1()->text().isEmpty());
    EXPECT_EQ(form.size(), QSize(336, 354)); // designed size: no correction
}

TEST_F(CreateGroup, AfterBecomingActiveAgainTheFilePickedLastCanBePickedAgain) {
    Show();
    Pick("alpha.exe");
    // Kept to compare addresses later: the same item in the first row means that the list was not
    // filled anew.
    QListWidgetItem* first = FileList()->item(0);
    activation.WindowActivated(&other);
    activation.WindowActivated(&form); // the folder is as it was: the list stays, its selection goes
    EXPECT_EQ(FileList()->item(0), first);
    // Clicking an item that is already selected would change nothing, so the selection must go for
    // the same file to be picked again.
    EXPECT_TRUE(FileList()->selectedItems().isEmpty());
    Pick("alpha.exe");
    // One line and not two, because activation also emptied the pick made before.
    EXPECT_EQ(form.Lines(), QStringList({Picked("alpha.exe")}));
}

TEST_F(CreateGroup, BecomingActiveAgainListsWhatChangedInTheFolderMeanwhile) {
    Show();
    // One program and one folder are added and one program removed, so both lists have something
    // to notice and the file list has to drop a row too.
    Touch(top / "newgame.exe");
    std::filesystem::create_directory(top / "progs");
    std::filesystem::remove(top / "gamma.com");
    activation.WindowActivated(&form); // back from a message box: nothing is read again
    EXPECT_TRUE(FileList()->findItems("newgame.exe", Qt::MatchExactly).isEmpty());
    activation.WindowActivated(&other);
    activation.WindowActivated(&form);
    // The new program takes its place in the sorted order and the removed one is gone, while the
    // open folder stays the same.
    EXPECT_EQ(ItemTexts(*FileList()), QStringList({"alpha.exe", "Beta.EXE", "newgame.exe"}));
    EXPECT_EQ(DirList()->findItems("progs", Qt::MatchEndsWith).size(), 1);
    EXPECT_EQ(DirList()->Directory(), Q(top));
}

TEST_F(CreateGroup, ShownOrGrownPartlyOffTheScreenItIsMovedBackOntoIt) {
    const QRect area = form.screen()->availableGeometry();
    // Puts the window's top left corner close to the screen's bottom right, leaving only about 100
    // pixels of it visible each way.
    form.move(area.right() - 100, area.bottom() - 100);
    Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(form.frameGeometry()); }));
    // The form judges the scale by this button's height: designed at 20, a height of 25 makes the
    // next activation set the larger size.
    Control<QPushButton>("BitBtn2")->resize(108, 25); // as laid out at a larger scale: the window grows
    activation.WindowActivated(&other);
    // The right edge now lies next to the screen's. Growing from 336 to 422 adds 86 pixels of
    // width that do not fit there, so the form must also move left.
    form.move(area.right() - form.frameGeometry().width(), area.top());
    activation.WindowActivated(&form);
    EXPECT_EQ(form.frameGeometry().size(), QSize(422, 466));
    EXPECT_TRUE(area.contains(form.frameGeometry())) << "grown";
}

TEST_F(CreateGroup, AtALargerFontScaleActivationSetsTheLargerSize) {
    Show();
    Control<QPushButton>("BitBtn2")->resize(108, 25); // as laid out with large system fonts
    activation.WindowActivated(&other);
    // Back to the designed size while the other window is active, so the larger size found
    // afterwards can come only from the activation that follows.
    form.resize(336, 354);
    activation.WindowActivated(&form);
    EXPECT_EQ(form.frameGeometry().size(), QSize(422, 466));
}
