// The store the program starts over: a store that opens is taken silently; one that cannot be opened is said once,
// naming the file and the reason, with the full stop every reported failure ends with, and nothing is answered.
#include "app/StoreAtStart.h"
#include "ScriptedDialogs.h"
#include "store/SqliteKeyStore.h"

#include <QDir>
#include <QFile>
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
