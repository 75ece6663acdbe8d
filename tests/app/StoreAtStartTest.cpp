// SPDX-License-Identifier: GPL-3.0-or-later
// The store the program starts over: a store that opens is taken silently; one that cannot be opened is said once,
// naming the file and the reason, with the full stop every reported failure ends with, and nothing is answered.
#include "app/StoreAtStart.h"
#include "ScriptedDialogs.h"
#include "store/GroupStore.h"
#include "store/SqliteKeyStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace runbolt;

TEST(StoreAtStart, AStoreThatCannotBeOpenedIsSaidOnceWithItsFileAndReason) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString junk = folder.filePath("junk.db");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'x'));
    file.close();
    // A folder where the store's folder would have to be made is a plain file.
    const QString underAFile = junk + "/PLW/registry.db";
    const QString empty = folder.filePath("empty.db");
    QFile(empty).open(QIODevice::WriteOnly);
    // The store the program starts over is a link to a store beside which lies the log of another store: SQLite would
    // take that log, beside the file the link names, into the store.
    QDir(folder.path()).mkdir("repository");
    const QString real = folder.filePath("repository/registry.db");
    const QString link = folder.filePath("registry.db");
    ASSERT_TRUE(QFile::link(real, link));
    {
        GroupStore(*std::make_unique<SqliteKeyStore>(QFile::encodeName(link).toStdString()))
            .CreateGroup("Mine", {"c:\\mine.exe", "c:\\more.exe"});
        SqliteKeyStore other(QFile::encodeName(folder.filePath("other.db")).toStdString());
        GroupStore(other).CreateGroup("Theirs", {"c:\\theirs.exe", "c:\\more.exe"});
        ASSERT_TRUE(QFile::copy(folder.filePath("other.db-wal"), real + "-wal")); // while other has it open
    }
    const struct {
        const char* what;
        QString file;
        QString shown; // empty: the store opens and nothing is shown
    } rows[] = {
        {"a new store", folder.filePath("new.db"), {}},
        {"not a database", junk, "Cannot open the group store \"" + junk + "\": it is not a database file."},
        // The reason ends in ")": no full stop after it, as the error report adds none there.
        {"no folder can be made", underAFile,
         "Cannot open the group store \"" + underAFile + "\": the folder \"" + junk +
             "/PLW\" cannot be created (Not a directory)"},
        {"an empty file", empty,
         "Cannot open the group store \"" + empty +
             "\": the file is empty (0 bytes), so it holds no store: it may have been cut short, and is left as it "
             "is."},
        {"a link to a store with another store's log beside it", link,
         "Cannot open the group store \"" + link + "\" (a link to \"" + QFileInfo(real).canonicalFilePath() +
             "\"): the write-ahead log \"" + QFileInfo(real).canonicalFilePath() +
             "-wal\" beside it was written for another state of the file or for another file; both are left as they "
             "are."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        test::ScriptedDialogs dialogs;
        const std::unique_ptr<KeyStore> store = OpenStoreAtStart(
            dialogs, [&] { return std::make_unique<SqliteKeyStore>(QFile::encodeName(row.file).toStdString()); });
        if (row.shown.isEmpty()) {
            EXPECT_NE(store, nullptr);
            EXPECT_TRUE(dialogs.shown.empty());
        } else {
            EXPECT_EQ(store, nullptr);
            EXPECT_EQ(dialogs.shown, std::vector<test::Shown>({{"error", row.shown}}));
        }
    }
}
