// SPDX-License-Identifier: GPL-3.0-or-later
// The store the program starts over: a store that opens is taken silently; one that cannot be opened is said once,
// naming the file and the reason, with the full stop every reported failure ends with, and nothing is answered.
#include "app/StoreAtStart.h"
#include "ScriptedDialogs.h"
#include "app/Translations.h"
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

// The same box in German and French: the store's own message in the language, the file named whole (a folder whose
// name holds place holders included), and the full stop where the language's sentence wants one.
TEST(StoreAtStart, AStoreThatCannotBeOpenedIsSaidInTheWindowsLanguage) {
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const QString folder = top.filePath("100%1 %2");
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto fileOf = [&](const char* name, const QByteArray& bytes) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    };
    const QString empty = fileOf("empty.db", {});
    const QString oneByte = fileOf("one.db", "x");
    const QString junk = fileOf("junk.db", QByteArray(8192, 'x'));
    const struct {
        const char* what;
        QString file;
        const char* german; // %1: the file, %2: the folder that cannot be made
        const char* french;
    } rows[] = {
        {"an empty file", empty,
         "Der Gruppenspeicher „%1“ kann nicht geöffnet werden: Die Datei ist leer (0 Bytes) und enthält daher keinen "
         "Speicher: Sie wurde vielleicht abgeschnitten und bleibt, wie sie ist.",
         "Impossible d'ouvrir le stockage des groupes «\u00a0%1\u00a0»\u00a0: le fichier est vide (0\u00a0octet), il "
         "ne "
         "contient donc aucun stockage\u00a0: il a peut-être été tronqué, et il est laissé tel quel."},
        {"a file of one byte", oneByte,
         "Der Gruppenspeicher „%1“ kann nicht geöffnet werden: Die Datei ist nur 1 Byte lang, zu kurz für einen "
         "Speicher: Sie wurde vielleicht abgeschnitten und bleibt, wie sie ist.",
         "Impossible d'ouvrir le stockage des groupes «\u00a0%1\u00a0»\u00a0: le fichier ne fait que 1\u00a0octet, "
         "trop "
         "peu pour contenir un stockage\u00a0: il a peut-être été tronqué, et il est laissé tel quel."},
        {"not a database", junk, "Der Gruppenspeicher „%1“ kann nicht geöffnet werden: Die Datei ist keine Datenbank.",
         "Impossible d'ouvrir le stockage des groupes «\u00a0%1\u00a0»\u00a0: le fichier n'est pas une base de "
         "données."},
        {"no folder can be made", junk + "/PLW/registry.db",
         "Der Gruppenspeicher „%1“ kann nicht geöffnet werden: Der Ordner „%2“ kann nicht angelegt werden (Ist "
         "kein Verzeichnis)",
         "Impossible d'ouvrir le stockage des groupes «\u00a0%1\u00a0»\u00a0: le dossier «\u00a0%2\u00a0» ne peut "
         "pas être créé (N'est pas un dossier)"},
    };
    for (const char* language : {"de", "fr"}) {
        const Translations translations(QString::fromLatin1(language));
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(language) + ": " + row.what);
            test::ScriptedDialogs dialogs;
            const std::unique_ptr<KeyStore> store = OpenStoreAtStart(
                dialogs, [&] { return std::make_unique<SqliteKeyStore>(QFile::encodeName(row.file).toStdString()); });
            EXPECT_EQ(store, nullptr);
            const QString said = QString::fromUtf8(std::string(language) == "de" ? row.german : row.french);
            const QString expected =
                said.contains(QLatin1String("%2")) ? said.arg(row.file, junk + "/PLW") : said.arg(row.file);
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_EQ(dialogs.shown[0].kind, "error");
            EXPECT_EQ(dialogs.shown[0].text, expected);
        }
    }
}
