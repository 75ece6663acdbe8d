// SPDX-License-Identifier: GPL-3.0-or-later
// The store's failures as the windows show them in German and French: a damaged page, a store that cannot be
// written, one held by another program, one at the file size limit; the message and its details in the language,
// the file named whole.
#include "app/Translations.h"
#include "forms/Grps.h"
#include "forms/sel.h"
#include "store/GroupStore.h"
#include "store/SqliteKeyStore.h"

#include "TempDir.h"
#include "Unprivileged.h"
#include "WindowTest.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/resource.h>

namespace runbolt {
namespace {

using test::Control;
using test::Shown;

// What the windows say in one language: %1 is the store's file, %2 a page's number.
struct Said {
    const char* language;
    const char* listFailed;
    const char* damagedPage;
    const char* deleteConfirm;
    const char* notDeleted;
    const char* renameConfirm;
    const char* notRenamed;
    const char* renameHeading; // the rename's first step, making the new name's key, as the cause's heading
    const char* saveConfirm;
    const char* notCreated; // the group Work
    const char* readOnly;
    const char* held;     // the rename's details: the parking key could not be made, for that reason
    const char* tooLarge; // the group Large
};

const Said kSaid[] = {
    {"de", "Die Liste der Gruppen kann nicht gelesen werden.",
     "Der Gruppenspeicher „%1“ ist beschädigt: Seite %2 stimmt nicht mit ihrer Prüfsumme überein",
     "Möchten Sie die Gruppe Games wirklich löschen?", "Die Gruppe Games konnte nicht gelöscht werden.",
     "Games in Spiele umbenennen?", "Die Gruppe Games konnte nicht umbenannt werden.",
     "Der Schlüssel Spiele konnte nicht angelegt werden: ", "Sind Sie mit diesen Einstellungen zufrieden?",
     "Der Schlüssel Work konnte nicht angelegt werden.",
     "In den Gruppenspeicher „%1“ kann nicht geschrieben werden: Die Datei kann nicht beschrieben werden (Keine "
     "Berechtigung)",
     "In den Gruppenspeicher „%1“ kann nicht geschrieben werden: Ein anderes Programm hielt ihn länger als 5 s "
     "gesperrt",
     "In den Gruppenspeicher „%1“ kann nicht geschrieben werden: Die Datei würde größer werden, als das System "
     "erlaubt"},
    {"fr", "Impossible de lire la liste des groupes.",
     "Le stockage des groupes «\u00a0%1\u00a0» est endommagé\u00a0: la page %2 ne correspond pas à sa somme de "
     "contrôle",
     "Voulez-vous vraiment supprimer le groupe Games\u00a0?", "Le groupe Games n'a pas pu être supprimé.",
     "Renommer Games en Spiele\u00a0?", "Le groupe Games n'a pas pu être renommé.",
     "Impossible de créer la clé Spiele\u00a0: ", "Ces réglages vous conviennent-ils\u00a0?",
     "Impossible de créer la clé Work.",
     "Impossible d'écrire dans le stockage des groupes «\u00a0%1\u00a0»\u00a0: le fichier ne peut pas être écrit "
     "(Permission non accordée)",
     "Impossible d'écrire dans le stockage des groupes «\u00a0%1\u00a0»\u00a0: un autre programme l'a gardé "
     "verrouillé plus de 5\u00a0s",
     "Impossible d'écrire dans le stockage des groupes «\u00a0%1\u00a0»\u00a0: le fichier dépasserait la taille que "
     "le système permet"},
};

void PrintTo(const Said& said, std::ostream* out) {
    *out << said.language;
}

class StoreFailures : public ::testing::TestWithParam<Said>, protected test::WindowServices {
protected:
    test::TempDir dir;
    // A folder whose name holds place holders, which stays as it is in every text it is put into.
    const std::string folder = (dir.path() / "100%1 %2").string();
    const std::string file = folder + "/registry.db";
    std::unique_ptr<Translations> language;

    void SetUp() override {
        std::filesystem::create_directories(folder);
        SqliteKeyStore made(file);
        GroupStore(made).CreateGroup("Games", {"/usr/games/chess", "/usr/games/go"});
    }
    // The language is installed once the store is made, as the program installs it before it opens the store.
    void Speak() { language = std::make_unique<Translations>(QString::fromLatin1(GetParam().language)); }
    // The text of said with the store's file put in, and a page's number: at once, so that the file's "%1" stays.
    QString With(const char* said, int page = 0) const {
        const QString text = QString::fromUtf8(said);
        return page ? text.arg(QString::fromStdString(file), QString::number(page))
                    : text.arg(QString::fromStdString(file));
    }
    static QString Text(const char* said) { return QString::fromUtf8(said); }

    void Select(TForm2& groups) {
        auto* list = Control<QAbstractItemView>(groups, "ListBox1");
        list->setCurrentIndex(list->model()->index(0, 0));
    }
    void SaveNewGroup(TForm1& create, const QString& name, const QString& lines) {
        Control<QLineEdit>(create, "Edit1")->setText(name);
        Control<QPlainTextEdit>(create, "Files")->setPlainText(lines);
        dialogs.confirmations = {Answer::Yes};
        Control<QPushButton>(create, "Save")->click();
    }
};

// A page of the listing index that no longer matches its checksum: the store opens (its tables' first pages are
// whole), and the Groups window's list says it cannot be read, naming the file and the page.
TEST_P(StoreFailures, ADamagedPageIsSaidWithTheFileAndThePage) {
    int page = 0;
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
        const auto number = [&](const char* sql) {
            sqlite3_stmt* statement = nullptr;
            EXPECT_EQ(sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr), SQLITE_OK);
            EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
            const int value = sqlite3_column_int(statement, 0);
            sqlite3_finalize(statement);
            return value;
        };
        page = number("SELECT rootpage FROM sqlite_schema WHERE name = 'keys_listed'");
        const int size = number("PRAGMA page_size");
        ASSERT_GT(page, 1);
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(static_cast<std::streamoff>(page - 1) * size + size / 2);
        bytes.put('\x5a');
        ASSERT_TRUE(bytes.good());
    }
    Speak();
    SqliteKeyStore hive(file);
    Services over = Over(hive);
    TForm2 groups(over);
    test::ShowActive(groups);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0], (Shown{"report", Text(GetParam().listFailed), With(GetParam().damagedPage, page)}));
}

// A store that cannot be written (its file read-only) is read, and every change is refused, each in the language,
// with the store's account of why beneath it.
TEST_P(StoreFailures, AStoreThatCannotBeWrittenRefusesEveryChangeInTheLanguage) {
    RUNBOLT_RUN_UNPRIVILEGED_WHEN_ROOT();
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    Speak();
    const Said& said = GetParam();
    SqliteKeyStore hive(file);
    Services over = Over(hive);
    TForm2 groups(over);
    test::ShowActive(groups);
    ASSERT_TRUE(dialogs.shown.empty()) << dialogs.Texts().join("; ").toStdString();
    Select(groups);
    dialogs.confirmations = {Answer::Yes};
    Control<QPushButton>(groups, "DeleteGroup")->click();
    dialogs.inputs.push_back(QStringLiteral("Spiele"));
    dialogs.confirmations = {Answer::Yes};
    Control<QPushButton>(groups, "rename")->click();
    const QString readOnly = With(said.readOnly);
    TForm1 create(over);
    test::ShowActive(create);
    SaveNewGroup(create, QStringLiteral("Work"), QStringLiteral("/usr/bin/a\n/usr/bin/b"));
    const std::vector<Shown> expected{
        {"confirmation", Text(said.deleteConfirm)},
        {"report", Text(said.notDeleted), readOnly},
        {"input", dialogs.shown.size() > 2 ? dialogs.shown[2].text : QString()},
        {"confirmation", Text(said.renameConfirm)},
        // The rename's first step makes the new name's key, which is what the store refused.
        {"report", Text(said.notRenamed), Text(said.renameHeading) + readOnly},
        {"confirmation", Text(said.saveConfirm)},
        {"report", Text(said.notCreated), readOnly},
    };
    EXPECT_EQ(dialogs.shown, expected);
}

// Another program holds the store for writing past the wait: the rename is refused and says so.
TEST_P(StoreFailures, AStoreHeldByAnotherProgramIsSaidToBeHeld) {
    Speak();
    const Said& said = GetParam();
    SqliteKeyStore hive(file);
    Services over = Over(hive);
    TForm2 groups(over);
    test::ShowActive(groups);
    Select(groups);

    std::atomic<bool> held{false}, release{false};
    std::thread other([&] {
        SqliteKeyStore theirs(file);
        theirs.RunAtomically([&] {
            theirs.createKey("Software\\PLW\\Theirs")->writeValue("Nos", Value::string("0"));
            held = true;
            for (int waited = 0; !release && waited < 200; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        });
    });
    while (!held)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    dialogs.inputs.push_back(QStringLiteral("Spiele"));
    dialogs.confirmations = {Answer::Yes};
    Control<QPushButton>(groups, "rename")->click();
    release = true;
    other.join();
    ASSERT_EQ(dialogs.shown.size(), 3u) << dialogs.Texts().join("; ").toStdString();
    EXPECT_EQ(dialogs.shown[2], (Shown{"report", Text(said.notRenamed), With(said.held)}));
}

// A save past the system's limit on a file's size is refused with the reason, as a full disk would be.
TEST_P(StoreFailures, ASavePastTheFileSizeLimitIsRefusedWithTheReason) {
    Speak();
    const Said& said = GetParam();
    SqliteKeyStore hive(file);
    Services over = Over(hive);
    TForm1 create(over);
    test::ShowActive(create);
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << QStringLiteral("/usr/games/") + QString(200, QLatin1Char('x')) + QString::number(i);
    // This process's own limit, for this save only: writes past it fail with EFBIG instead of ending the process.
    struct Limit {
        rlimit before{};
        void (*signal)(int) = SIG_DFL;
        Limit(rlim_t bytes) {
            getrlimit(RLIMIT_FSIZE, &before);
            signal = std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{bytes, before.rlim_max};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        ~Limit() {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, signal);
        }
    };
    {
        const Limit limit(static_cast<rlim_t>(std::filesystem::file_size(file)) + 8 * 1024);
        SaveNewGroup(create, QStringLiteral("Large"), lines.join(QLatin1Char('\n')));
    }
    ASSERT_EQ(dialogs.shown.size(), 2u) << dialogs.Texts().join("; ").toStdString();
    EXPECT_EQ(dialogs.shown[1],
              (Shown{"report", Text(said.notCreated).replace(QStringLiteral("Work"), QStringLiteral("Large")),
                     With(said.tooLarge)}));
    std::vector<std::string> names;
    GroupStore(hive).ListGroups(names);
    EXPECT_EQ(names, std::vector<std::string>{"Games"});
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, StoreFailures, ::testing::ValuesIn(kSaid),
                         [](const ::testing::TestParamInfo<Said>& info) { return std::string(info.param.language); });

} // namespace
} // namespace runbolt
