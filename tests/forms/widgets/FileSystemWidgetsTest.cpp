// SPDX-License-Identifier: GPL-3.0-or-later
// The Create Group window's file-system widgets on their own: the picked path, the program-file rule, the drive
// choice, the folder and file lists.
#include "FileSystemKinds.h"
#include "QtPrinting.h"
#include "TempDir.h"
#include "TempStore.h"
#include "TestFiles.h"
#include "TestPlatform.h"
#include "Unprivileged.h"
#include "forms/ListItemDelegate.h"
#include "forms/widgets/DirectoryListBox.h"
#include "forms/widgets/DriveComboBox.h"
#include "forms/widgets/FileListBox.h"
#include "forms/widgets/FolderListing.h"
#include "forms/widgets/PickedPath.h"
#include "forms/widgets/ProgramFileRule.h"
#include "text/GroupOrder.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace runbolt;
using runbolt::test::FolderPermissionsBindThisUser;
using runbolt::test::MakePipeWhereThereAreAny;
using runbolt::test::Q;
using runbolt::test::TempDir;
using runbolt::test::Touch;

namespace {

// Rows are read from top to bottom, so comparing the result with a list checks order and count as
// well as wording.
QStringList Texts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

} // namespace

// The case rule and the locale are both passed in, so the rows give the same result whatever
// platform or locale the test runs under.
TEST(PickedPath, WhereNamesIgnoreCaseJoinsWithBackslashAndLowerCasesByTheLocale) {
    struct Row {
        QString folder, name, locale, expected;
    };
    const Row rows[] = {
        {"C:/Program Files/Games", "Chess.EXE", "en_GB", "c:\\program files\\games\\chess.exe"},
        {"C:\\Tools", "RUN.COM", "en_GB", "c:\\tools\\run.com"},
        {"C:/", "SETUP.EXE", "en_GB", "c:\\setup.exe"}, // a drive root gains no second "\"
        {"D:\\", "Äpfel.exe", "de_DE", "d:\\äpfel.exe"},
        {"C:/BIN", "INSTALL.EXE", "tr_TR", QString::fromUtf8("c:\\bın\\ınstall.exe")}, // the locale's own rules
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folder.toStdString() + " + " + row.name.toStdString());
        EXPECT_EQ(PickedPath(row.folder, row.name, PathCase::Insensitive, QLocale(row.locale)), row.expected);
    }
}

TEST(PickedPath, WhereCaseMattersJoinsWithTheSystemSeparatorAndKeepsCase) {
    struct Row {
        QString folder, name, expected;
    };
    // A folder that already ends in a slash gets no second one: "/" and "ROOT.com" give
    // "/ROOT.com", while "/home/ann/Bin" needs a slash added before the name.
    const Row rows[] = {
        {"/home/ann/Bin", "Tool.EXE", "/home/ann/Bin/Tool.EXE"},
        {"/", "ROOT.com", "/ROOT.com"},
        {"/media/USB/", "Setup.exe", "/media/USB/Setup.exe"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folder.toStdString() + " + " + row.name.toStdString());
        // Turkish is passed because its casing rules are the most visible. Names that come back
        // unchanged show that no case mapping took place.
        EXPECT_EQ(PickedPath(row.folder, row.name, PathCase::Sensitive, QLocale("tr_TR")), row.expected);
    }
#ifndef Q_OS_WIN
    EXPECT_EQ(HostPathCase(), PathCase::Sensitive);
#endif
}

// The permission check is handed over as a callable rather than a bool, so the test can see both
// the answer and whether the question was put at all.
TEST(ProgramFileRule, WindowsListsByTheMaskAloneUnixAlsoWhatTheUserMayExecute) {
    struct Row {
        ProgramMark mark;
        bool matchesMask, mayExecute, listed, asked;
    };
    const Row rows[] = {
        {ProgramMark::Ending, true, false, true, false},
        {ProgramMark::Ending, false, true, false, false}, // Windows: the permission says nothing
        {ProgramMark::Ending, false, false, false, false},
        {ProgramMark::ExecutePermission, true, false, true, false}, // the mask alone lists it: no look at the file
        {ProgramMark::ExecutePermission, false, true, true, true},
        {ProgramMark::ExecutePermission, false, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "mark " << static_cast<int>(row.mark) << ", matches " << row.matchesMask
                                          << ", executable " << row.mayExecute);
        // Declared inside the loop so that one row's call cannot count for the next.
        bool asked = false;
        // Captures by reference, so the call is recorded in this row's flag and answers with this
        // row's permission.
        const auto mayExecute = [&] {
            asked = true;
            return row.mayExecute;
        };
        EXPECT_EQ(IsListedFile(row.matchesMask, mayExecute, row.mark), row.listed);
        // Guards the laziness of the rule. A version that asked first and tested the mask
        // afterwards could still list the right files but would fail here.
        EXPECT_EQ(asked, row.asked);
    }
#ifdef Q_OS_WIN
    EXPECT_EQ(HostProgramMark(), ProgramMark::Ending);
#else
    EXPECT_EQ(HostProgramMark(), ProgramMark::ExecutePermission);
#endif
}

// Browsable is fed invented mount tables instead of the machine's own, so the expected roots are
// fixed. The test checks which mounts are kept and that they come out sorted by root with no
// repeats.
TEST(DriveComboBox, OffersTheFileSystemsAPersonBrowsesAndLeavesOutPseudoOnes) {
    if (test::RunsOnWindows())
        GTEST_SKIP() << "Linux's mount table: Windows offers its drive letters";
    // File system type alone does not decide the matter: /boot/efi and the USB stick are both
    // vfat, yet just the stick is expected. Likewise /run is left out while /run/media/ann/CAMERA
    // beneath it stays. The entries are out of order on purpose, with /home ahead of /data.
    const QList<Volume> desktop{
        {"/", "ext4", "/dev/sda2", ""},
        {"/proc", "proc", "proc", ""},
        {"/sys", "sysfs", "sysfs", ""},
        {"/sys/fs/cgroup", "cgroup2", "cgroup2", ""},
        {"/dev", "devtmpfs", "udev", ""},
        {"/dev/shm", "tmpfs", "tmpfs", ""},
        {"/run", "tmpfs", "tmpfs", ""},
        {"/run/user/1000", "tmpfs", "tmpfs", ""},
        {"/tmp", "tmpfs", "tmpfs", ""},
        {"/boot/efi", "vfat", "/dev/sda1", "EFI"},
        {"/snap/core/1234", "squashfs", "/dev/loop3", ""},
        {"/home", "ext4", "/dev/sda3", "HOME"},
        {"/data", "xfs", "/dev/sdd1", "DATA"},
        {"/media/ann/USB STICK", "vfat", "/dev/sdb1", "USB STICK"},
        {"/run/media/ann/CAMERA", "exfat", "/dev/sdc1", "CAMERA"},
        {"/mnt/nas", "nfs4", "nas:/export", ""},
        {"/", "ext4", "/dev/sda2", ""}, // mounted twice over the same point
    };
    struct Row {
        const char* what;
        QList<Volume> mounts;
        QString home, current;
        QStringList roots;
    };
    // In the second case the current folder /tmp/build lies on the /tmp mount, so /tmp is offered
    // although it is a tmpfs; /run and /dev/shm, of the same type, stay out. In the container,
    // /root and /work both lie on the overlay mounted at "/", which leaves one entry.
    const Row rows[] = {
        {"desktop",
         desktop,
         "/home/ann",
         "/home/ann/work",
         {"/", "/data", "/home", "/media/ann/USB STICK", "/mnt/nas", "/run/media/ann/CAMERA"}},
        {"started in a tmpfs folder",
         desktop,
         "/home/ann",
         "/tmp/build",
         {"/", "/data", "/home", "/media/ann/USB STICK", "/mnt/nas", "/run/media/ann/CAMERA", "/tmp"}},
        {"container",
         {{"/", "overlay", "overlay", ""}, {"/proc", "proc", "proc", ""}, {"/dev", "tmpfs", "tmpfs", ""}},
         "/root",
         "/work",
         {"/"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QStringList roots;
        for (const Volume& volume : DriveComboBox::Browsable(row.mounts, row.home, row.current))
            roots << volume.root;
        EXPECT_EQ(roots, row.roots);
    }
    // The label follows the root in square brackets, and a volume without a label shows its root
    // alone, with no empty brackets.
    EXPECT_EQ(DriveComboBox::Caption({"/media/ann/USB STICK", "vfat", "/dev/sdb1", "USB STICK"}),
              "/media/ann/USB STICK [USB STICK]");
    EXPECT_EQ(DriveComboBox::Caption({"/", "ext4", "/dev/sda2", ""}), "/");
}

// Unlike the test above, this one reads the real mounts of the machine, so it checks a relation
// between folder and drive instead of fixed names.
TEST(DriveComboBox, ChoosesTheDriveHoldingTheFolderItIsGiven) {
    TempDir dir;
    DriveComboBox drives;
    drives.Refresh(Q(dir.path()));
    ASSERT_GT(drives.count(), 0);
    const QString root = drives.Drive();
    EXPECT_TRUE(Q(dir.path()).startsWith(root)) << root.toStdString();
    // Each entry carries its root as item data. The lookup goes by that and not by the caption,
    // which may have a label appended.
    EXPECT_EQ(drives.currentIndex(), drives.findData(root));
}

TEST(DriveComboBox, AScreenReaderReadsTheChosenDriveAsItsValueAndItsText) {
    DriveComboBox drives;
    drives.setAccessibleName(QStringLiteral("Drive/Directory"));
    // The folder /media/usb/games lies under both roots, and the deeper one, /media/usb, has to be
    // chosen. The STICK check below relies on that.
    drives.List({{"/", "ext4", "/dev/sda1", ""}, {"/media/usb", "vfat", "/dev/sdb1", "STICK"}},
                QStringLiteral("/media/usb/games"));
    // The widget must be on screen before it can take the focus and the key press further down.
    drives.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&drives));
    // Qt keeps the interface in its own cache, so the test must not delete it.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&drives);
    ASSERT_NE(read, nullptr);
    QAccessibleTextInterface* text = read->textInterface();
    ASSERT_NE(text, nullptr) << "the drive is given as no text";
    const QString usb = drives.currentText();
    ASSERT_TRUE(usb.contains("STICK")) << usb.toStdString();
    EXPECT_EQ(read->text(QAccessible::Name), "Drive/Directory");
    EXPECT_EQ(read->text(QAccessible::Value), usb);
    EXPECT_EQ(text->characterCount(), usb.size());
    EXPECT_EQ(text->text(0, text->characterCount()), usb);
    // The accessible call takes a start and an end that is not included, while mid takes a start
    // and a length. So (1, 3) and (1, 2) name the same two characters, "me" in "/media/usb
    // [STICK]".
    EXPECT_EQ(text->text(1, 3), usb.mid(1, 2));
    EXPECT_EQ(text->selectionCount(), 0);

    // Another drive chosen from the keyboard is read at once.
    drives.setFocus();
    // "/" stands above "/media/usb" in the list, so one step up reaches it.
    QTest::keyClick(&drives, Qt::Key_Up);
    EXPECT_EQ(drives.Drive(), "/");
    // Uses the text interface fetched before the key press: it has to read the live choice, not a
    // copy taken when it was created.
    EXPECT_EQ(text->text(0, text->characterCount()), drives.currentText());
    EXPECT_EQ(read->text(QAccessible::Value), drives.currentText());
}

// Gives each test a fresh folder of near misses: names that match a program mask but are no files,
// files whose names almost match, hidden entries, and links with and without a target. Adding an
// entry here changes the expected lists of several tests below.
struct Folder : ::testing::Test {
    TempDir dir;
    std::filesystem::path top;

    void SetUp() override {
        // The canonical form has no links in it, so paths built from it can be compared as plain
        // text with what the widgets report.
        top = std::filesystem::canonical(dir.path());
        for (const char* name :
             {"a.exe", "B.EXE", "c.com", "e.ExE", "\xc3\xbc.exe", "readme.txt", "x.exe.bak", ".hidden.exe"})
            Touch(top / name);
        ASSERT_TRUE(MakePipeWhereThereAreAny(top / "pipe.exe")); // neither a file nor a program
        std::filesystem::create_directory(top / "d.exe");        // a folder, not a program
        std::filesystem::create_directory(top / "Zeta");
        std::filesystem::create_directory(top / "alpha");
        std::filesystem::create_directory(top / ".cache");
        // The first link doubles as the test of whether links can be made at all. Skipping in
        // SetUp keeps the test body from running, and the later links need no guard of their own.
        try {
            std::filesystem::create_symlink(top / "nowhere.exe", top / "dead.exe");
        } catch (const std::filesystem::filesystem_error& error) {
            GTEST_SKIP() << "the folder holds symbolic links, which cannot be made here: " << error.what();
        }
        // Has a folder's name but no target. The folder list must leave it out, and the
        // broken-link test opens it directly.
        std::filesystem::create_directory_symlink(top / "nowhere", top / "deadfolder");
        // A link to a real file is listed under its own name, as "l.com" beside "c.com".
        std::filesystem::create_symlink(top / "c.com", top / "l.com");
    }
};

TEST_F(Folder, FileListMatchesEachMaskPartIgnoringCaseAndSortsNames) {
    struct Row {
        QString mask;
        QStringList names;
    };
    // For "*.exe;*.com", pipe.exe, d.exe, dead.exe and .hidden.exe all fit by name and are still
    // left out. " *.com ;" shows that spaces around a part and an empty part after the semicolon
    // are ignored, and an empty mask lists nothing.
    const Row rows[] = {
        {"*.exe;*.com", {"a.exe", "B.EXE", "c.com", "e.ExE", "l.com", "\u00fc.exe"}},
        {"*.EXE", {"a.exe", "B.EXE", "e.ExE", "\u00fc.exe"}},
        {"?.com", {"c.com", "l.com"}},
        {" *.com ;", {"c.com", "l.com"}},
        {"*.txt", {"readme.txt"}},
        {"", {}},
    };
    FileListBox list;
    list.SetDirectory(Q(top));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mask.toStdString());
        // The same widget is used for each row, so names left over from the previous mask would
        // show up as extra entries.
        list.SetMask(row.mask);
        EXPECT_EQ(Texts(list), row.names);
        if (!row.names.isEmpty()) { // the same choice as Qt's own listing makes (which takes no mask as "all")
            // Qt takes the mask as a list of patterns, so it is split and stripped of spaces
            // first: " *.com ;" becomes the single pattern "*.com". QDir ignores case in patterns
            // unless told otherwise.
            EXPECT_EQ(QDir(Q(top)).entryList(row.mask.split(';', Qt::SkipEmptyParts).replaceInStrings(" ", ""),
                                             QDir::Files, QDir::Name | QDir::IgnoreCase),
                      row.names);
        }
    }
}

TEST(FileListBox, ListsFilesAndFoldersInTheUsersCollationAsTheGroupsListIs) {
    // ICU's root order on Linux, for a locale that names none; Windows' user locale, English under Wine.
    const QByteArray collation = qgetenv("LC_ALL");
    // Must be set before the lists are read, since their order is what depends on it.
    qputenv("LC_ALL", "C.UTF-8");
    TempDir dir;
    const QDir folder(Q(dir.path()));
    // Created out of order, so neither creation order nor code point order gives the expected
    // list.
    const QStringList created = {"Tool.COM", "\u00e4.exe", "\u00d6lfilter.exe", "zeta.exe", "Alpha.exe", "_setup.exe"};
    for (const QString& name : created) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }
    for (const QString& name : QStringList{"\u00c9tudes", "Zubeh\u00f6r", "apps", "Emil"})
        ASSERT_TRUE(folder.mkdir(name)) << name.toStdString();

    FileListBox list;
    list.SetDirectory(folder.path());
    const FolderListing listing = ReadFolder(folder.path(), QStringLiteral("*.exe;*.com"));
    // A null value means the variable was not set, which differs from set but empty. Each case is
    // put back as it was.
    if (collation.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", collation);

    // An accent counts less than the letters that follow: "ä.exe" and "Alpha.exe" both begin as an
    // a, and then the dot sorts before the l. "Ölfilter.exe" sorts under o, ahead of "Tool.COM".
    EXPECT_EQ(Texts(list),
              QStringList({"_setup.exe", "\u00e4.exe", "Alpha.exe", "\u00d6lfilter.exe", "Tool.COM", "zeta.exe"}))
        << "by code point, \"\u00e4.exe\" and \"\u00d6lfilter.exe\" would come after \"zeta.exe\"";
    EXPECT_EQ(listing.subfolders, QStringList({"apps", "Emil", "\u00c9tudes", "Zubeh\u00f6r"}));
    // The same order the Groups list gives the same names.
    std::vector<std::string> asGroups;
    // The comparison of endings is case-sensitive, hence the capitals in ".COM". All six created
    // files pass, so both orders cover the same names.
    for (const QString& name : created)
        if (name.endsWith(".exe") || name.endsWith(".COM"))
            asGroups.push_back(name.toStdString());
    SortGroupNames(asGroups);
    QStringList groupsOrder;
    for (const std::string& name : asGroups)
        groupsOrder << QString::fromStdString(name);
    EXPECT_EQ(Texts(list), groupsOrder);
}

#ifndef Q_OS_WIN
// Adds programs without a matching ending to the fixture's folder. They must be merged into one
// sorted list with the names the mask finds, not appended after them.
TEST_F(Folder, OnUnixTheFileListAlsoOffersEveryRegularFileTheUserMayExecute) {
    namespace fs = std::filesystem;
    const auto executable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
    // "Make" has a capital to show that sorting ignores case, and ".hidden-tool" shows that the
    // permission does not bring a hidden file into the list.
    for (const char* name : {"bash", "Make", "run.sh", ".hidden-tool"}) {
        Touch(top / name);
        fs::permissions(top / name, executable);
    }
    Touch(top / "notes"); // no permission to run it
    fs::create_directory(top / "bin");
    fs::permissions(top / "bin", executable); // a folder may be entered, not run
    // A link counts by its target, so "sh" is listed because "bash" may be executed.
    fs::create_symlink(top / "bash", top / "sh");
    // Its mode includes the owner's execute permission, so only its not being a regular file can
    // keep it out.
    ASSERT_EQ(mkfifo((top / "fifo").c_str(), 0700), 0);

    EXPECT_EQ(FileListBox::MatchingFiles(Q(top), "*.exe;*.com"),
              QStringList({"a.exe", "B.EXE", "bash", "c.com", "e.ExE", "l.com", "Make", "run.sh", "sh", "\u00fc.exe"}));
    // With the narrower mask the .exe files drop out, as they carry no execute permission, while
    // "bash" and the other executables stay.
    const FolderListing read = ReadFolder(Q(top), "*.com");
    EXPECT_EQ(read.files, QStringList({"bash", "c.com", "l.com", "Make", "run.sh", "sh"}));
    EXPECT_EQ(read.subfolders, QStringList({"alpha", "bin", "d.exe", "Zeta"})); // one read gives both
}

TEST(FolderListing, AFolderOfManyFilesIsLookedAtWholeWhenTheLooksAreShared) {
    namespace fs = std::filesystem;
    TempDir dir;
    QStringList expected;
    for (int i = 0; i < 12000; ++i) { // enough for the permission looks to be shared among threads
        // Counting from 100000 gives each name six digits, f100000 to f111999, so name order
        // equals number order and the expected list needs no sorting.
        const std::string name = "f" + std::to_string(100000 + i);
        Touch(dir.path() / name);
        // Marks the 13 multiples of 997 from 0 to 11964, plus the very last file. They are spread
        // over the whole range, so a share of the work that is skipped, cut short or joined in the
        // wrong order changes the result.
        if (i % 997 == 0 || i == 11999) {
            fs::permissions(dir.path() / name, fs::perms::owner_all);
            expected << QString::fromStdString(name);
        }
    }
    // No name fits the mask, so each file has to be decided by its permission.
    EXPECT_EQ(ReadFolder(Q(dir.path()), "*.exe").files, expected);
}
#endif

TEST_F(Folder, FolderListShowsThePathFromTheDriveRootThenTheSubfoldersSorted) {
    DirectoryListBox list;
    list.SetDrive("/");
    list.SetDirectory(Q(top));
    const QStringList path = DirectoryListBox::PathFromRoot("/", Q(top));
    const QStringList texts = Texts(list);
    // Three subfolders follow the path rows. This is an assertion because the checks below index
    // by these counts.
    ASSERT_EQ(texts.size(), path.size() + 3);
    EXPECT_EQ(texts.front(), "/");
    EXPECT_EQ(texts.mid(path.size()), QStringList({"alpha", "d.exe", "Zeta"})); // no hidden folder, no dead link
    // The folder being shown is the last row of the path, and its subfolders start on the next
    // row.
    EXPECT_EQ(list.currentRow(), path.size() - 1);
    EXPECT_EQ(list.currentItem()->text(), Q(top.filename()));
    for (int row = 0; row < list.count(); ++row) {
        // Indent grows by one for each path row and then stops. With a path of three rows, these
        // get 0, 1 and 2, and every subfolder gets 3.
        const int expected = std::min(row, static_cast<int>(path.size()));
        EXPECT_EQ(list.item(row)->data(ListItemDelegate::kLevelRole).toInt(), expected) << "indent of row " << row;
    }
}

TEST(DirectoryListBox, PathFromRootHasOneLevelPerFolder) {
    struct Row {
        QString root, folder;
        QStringList path;
    };
    // Each level is a full path, not a bare name, and the root is one level however many parts it
    // has: "/media/usb" is the first entry, not "/media". For a folder outside the root just the
    // root is returned.
    const Row rows[] = {
        {"/", "/", {"/"}},
        {"/", "/home/ann", {"/", "/home", "/home/ann"}},
        {"/media/usb", "/media/usb/games/old", {"/media/usb", "/media/usb/games", "/media/usb/games/old"}},
        {"/media/usb", "/media/usbkey", {"/media/usb"}}, // a name that merely starts alike lies outside
        {"C:/", "C:/Windows", {"C:/", "C:/Windows"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folder.toStdString());
        EXPECT_EQ(DirectoryListBox::PathFromRoot(row.root, row.folder), row.path);
    }
}

TEST_F(Folder, ActivatingALineMakesItCurrentAndSaysSo) {
    DirectoryListBox list;
    // Set before the signal is connected, so the count covers the test's own actions alone.
    list.SetDirectory(Q(top));
    int changes = 0;
    QObject::connect(&list, &DirectoryListBox::Changed, [&] { ++changes; });
    const int alpha = static_cast<int>(Texts(list).indexOf("alpha"));
    ASSERT_GE(alpha, 0);
    list.resize(145, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // The rectangle is in viewport coordinates, which is why the mouse events go to the viewport
    // and not to the list itself.
    const QPoint line = list.visualItemRect(list.item(alpha)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line); // a double-click starts as a click
    // A single click may select the row but must not open it; otherwise a double-click would open
    // twice.
    EXPECT_EQ(changes, 0);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, line);
    EXPECT_EQ(list.Directory(), Q(top / "alpha"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list.currentItem()->text(), "alpha");
    // After opening, alpha is the last path row, so the row above it is its parent.
    list.OpenRow(list.currentRow() - 1); // up again to the parent
    EXPECT_EQ(list.Directory(), Q(top));
    EXPECT_EQ(changes, 2);
}

// Shared by the tests for folders that cannot be listed. Both widgets must keep the folder they
// were given and show no contents. A failed assertion here leaves this function only, and the
// calling test carries on.
static void ExpectEmptyFolder(const std::filesystem::path& folder) {
    DirectoryListBox folders;
    FileListBox files;
    folders.SetDirectory(Q(folder));
    files.SetDirectory(Q(folder));
    EXPECT_EQ(folders.Directory(), Q(folder));
    ASSERT_NE(folders.currentItem(), nullptr);
    EXPECT_EQ(folders.currentItem()->text(), Q(folder.filename())); // the path down to it is still shown
    EXPECT_EQ(folders.count(), folders.currentRow() + 1);           // but no subfolders
    EXPECT_EQ(files.count(), 0);
}

TEST_F(Folder, AVanishedFolderOrBrokenLinkListsNothing) {
    std::filesystem::create_directory(top / "gone");
    Touch(top / "gone" / "g.exe");
    std::filesystem::remove_all(top / "gone");
    {
        SCOPED_TRACE("vanished");
        ExpectEmptyFolder(top / "gone");
    }
    {
        SCOPED_TRACE("broken link");
        ExpectEmptyFolder(top / "deadfolder");
    }
}

TEST_F(Folder, AnUnreadableFolderListsNothing) {
    RUNBOLT_RUN_UNPRIVILEGED_WHEN_ROOT();
    if (!FolderPermissionsBindThisUser())
        GTEST_SKIP() << "this user reads every folder whatever its permissions say (root, or anyone on Windows)";
    std::filesystem::create_directory(top / "locked");
    std::filesystem::create_directory(top / "locked" / "inner");
    Touch(top / "locked" / "l.exe");
    // Comes after the folder is filled, because nothing can be created inside once the permissions
    // are gone.
    std::filesystem::permissions(top / "locked", std::filesystem::perms::none);
    ExpectEmptyFolder(top / "locked");
    // Given back so that the folder and its contents can be deleted again.
    std::filesystem::permissions(top / "locked", std::filesystem::perms::owner_all);
}
