// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen for the user, the translations it installs, and the .ts files the translations are made from:
// complete, their place holders and access keys whole, and up to date with the sources.
#include "app/Translations.h"

#include "ModalDriver.h"
#include "app/ErrorReport.h"
#include "app/QtDialogs.h"
#include "store/SqliteSystemWords.h"
#include "store/SqliteTexts.h"
#include "store/StoreTexts.h"
#include "store/WinRegistryTexts.h"
#include "text/NumberText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace runbolt {
namespace {

// The user's languages are tried in order of preference, and the first one the program has wins,
// with English counting as one it has. The rows mix the "de-DE" form with the locale form
// "fr_FR.UTF-8", so region and encoding must not matter. An empty list falls back to "en".
TEST(Translations, TheFirstLanguageRunboltSpeaksIsChosenAndEnglishOrNoneMeansEnglish) {
    const struct {
        QStringList ui;
        const char* chosen;
    } rows[] = {
        {{"de-DE"}, "de"},
        {{"de"}, "de"},
        {{"fr-CA", "en-CA"}, "fr"},
        {{"fr_FR.UTF-8"}, "fr"},
        {{"nl-NL", "fr-BE", "de"}, "fr"}, // Dutch is not spoken: the next language that is
        {{"en-GB", "de-DE"}, "en"},       // English first: a later language does not override it
        {{"C"}, "en"},
        {{"POSIX"}, "en"},
        {{"es-ES", "it-IT"}, "en"},
        {{}, "en"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ui.join(QLatin1Char(':')).toStdString());
        EXPECT_EQ(ChooseLanguage(row.ui), QString::fromLatin1(row.chosen));
    }
}

TEST(Translations, TheProgramCarriesGermanAndFrench) {
    // QStringList compares element by element, so the order counts as well as the contents. Adding
    // a language makes this fail until the list here is extended.
    EXPECT_EQ(TranslatedLanguages(), (QStringList{"de", "fr"}));
}

// The lookups go through QCoreApplication::translate, which hands back the source text when no
// installed translator knows it. That makes the English text both the key asked for and the answer
// expected before and after a Translations object lives.
TEST(Translations, InstallAWindowsAndQtsOwnTextsForAsLongAsTheyLive) {
    // A lambda, so that the lookup happens anew at each call and sees the translators installed at
    // that moment. Context and text must match the sources exactly, down to the space before "!",
    // or the key itself comes back.
    const auto groupsEmpty = [] {
        return QCoreApplication::translate("runbolt::TForm2", "There are no groups to show !");
    };
    // This text comes from Qt's own catalogue, not the program's, so it shows whether the second
    // set of translations is installed too.
    const auto qtCancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const struct {
        const char* language;
        const char* groupsEmpty;
        const char* cancel;
    } rows[] = {
        {"de", "Es sind keine Gruppen vorhanden!", "Abbrechen"},
        {"fr", "Il n'y a aucun groupe à afficher\u00a0!", "Annuler"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        {
            // The inner block ends this object's life before the English checks below, which is
            // what proves that its destructor takes the translators out again.
            const Translations translations(QString::fromLatin1(row.language));
            EXPECT_EQ(translations.Language(), QString::fromLatin1(row.language));
            EXPECT_EQ(groupsEmpty(), QString::fromUtf8(row.groupsEmpty));
            // Without Qt's catalogue the comparison would fail with a bare "Cancel". The other
            // branch reports the missing file and the folders searched instead, and the test goes
            // on to the next language.
            if (translations.HasQtTexts())
                EXPECT_EQ(qtCancel(), QString::fromUtf8(row.cancel));
            else
                ADD_FAILURE() << "no qtbase_" << row.language << ".qm in "
                              << Translations::QtTranslationFolders().join(", ").toStdString();
        }
        EXPECT_EQ(groupsEmpty(), "There are no groups to show !");
        EXPECT_EQ(qtCancel(), "Cancel");
    }
    // English needs no catalogue because the source texts are English already, so no Qt texts are
    // loaded and the lookup returns its key.
    const Translations english(QStringLiteral("en"));
    EXPECT_FALSE(english.HasQtTexts());
    EXPECT_EQ(groupsEmpty(), "There are no groups to show !");
}

// The boxes' own buttons and titles, and Qt's: the text boxes' context menu and the print dialog.
TEST(Translations, TheBoxesAndQtsOwnDialogsSpeakTheLanguage) {
    const struct {
        const char* language;
        const char* title;
        const char* yes;
        const char* no;
        const char* cancel;
        const char* undo; // the first item of a text box's context menu
        const char* print;
    } rows[] = {
        {"de", "Bestätigen", "&Ja", "&Nein", "Abbrechen", "&Rückgängig", "Drucken"},
        {"fr", "Confirmation", "&Oui", "&Non", "Annuler", "&Annuler", "Imprimer"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        // Must exist before the boxes are made: a widget fetches its texts while it is being
        // built, so translators installed later would leave its captions in English.
        const Translations translations(QString::fromLatin1(row.language));
        // The undo item and the print dialog's title come from Qt's catalogue, so the later checks
        // mean nothing without it. ASSERT leaves the whole test, the remaining language included.
        ASSERT_TRUE(translations.HasQtTexts());
        QtDialogs dialogs;
        QStringList captions;
        QString title;
        // The handler is set up before the call that opens the box, because that call does not
        // return while the box is open. Title and captions are copied out here, while the box
        // certainly exists.
        test::ModalDriver confirm([&](QDialog& box) {
            title = box.windowTitle();
            for (const QPushButton* button : box.findChildren<QPushButton*>())
                captions << button->text();
            // Closes the box so that Confirmation returns; without it the test would wait for a
            // user.
            box.reject();
        });
        dialogs.Confirmation(nullptr, QStringLiteral("?"));
        EXPECT_EQ(title, QString::fromUtf8(row.title));
        // Looks for the caption anywhere in the list, since the order of buttons in a box varies
        // with the platform's style.
        EXPECT_TRUE(captions.contains(QString::fromUtf8(row.yes))) << captions.join(", ").toStdString();
        EXPECT_TRUE(captions.contains(QString::fromUtf8(row.no))) << captions.join(", ").toStdString();

        QString undo;
        // Emptied so that a caption collected from the confirmation box cannot satisfy the check
        // for the input box's Cancel button.
        captions.clear();
        test::ModalDriver input([&](QDialog& box) {
            for (const QPushButton* button : box.findChildren<QPushButton*>())
                captions << button->text();
            // Qt passes ownership of the standard context menu to the caller, hence the
            // unique_ptr. The menu is built but not shown; reading its first action is enough.
            const std::unique_ptr<QMenu> menu(box.findChild<QLineEdit*>()->createStandardContextMenu());
            undo = menu->actions().value(0)->text();
            box.reject();
        });
        dialogs.InputQuery(nullptr, QStringLiteral("A"), QStringLiteral("B"), QString());
        EXPECT_TRUE(captions.contains(QString::fromUtf8(row.cancel))) << captions.join(", ").toStdString();
        // Compares the beginning alone, because Qt may append a tab and the shortcut to the
        // action's text, as in "&Undo" followed by "Ctrl+Z".
        EXPECT_TRUE(undo.startsWith(QString::fromUtf8(row.undo))) << undo.toStdString();

        QPrinter printer;
        // The dialog is constructed but not run: its title is already set by then, and no printer
        // is needed to answer it.
        const QPrintDialog print(&printer);
        EXPECT_EQ(print.windowTitle(), QString::fromUtf8(row.print));
    }
}

// The texts of the layers that know no Qt, put into the windows' language from their forms, with what they quote
// intact: a name holding "%1" or "%2" stays as it is, and words no translation has stay as they were said.
TEST(Translations, TheStoresAndTheNumberRulesTextsAreShownInTheLanguageWithTheirPartsInPlace) {
    const std::string file = "/home/u/.config/PLW/registry.db";
    // Catches filling by chained arg calls. With a form such as "%1: %2", inserting this name
    // first gives "100%2 %1: %2"; a second arg then replaces the lowest marker, the name's own
    // "%1", and yields "100%2 the disk is full: %2".
    const std::string odd = "100%2 %1";
    // A part that is itself a Wording is translated before it is put in place, while a plain
    // string such as "Stale file handle" stays as it is in each language. A number picks the form:
    // 1 gives "1 byte", 42 gives "42 bytes". SystemWords keeps the system's own words in English
    // but uses the known text in a translation, so "Keine Berechtigung" becomes "Permission non
    // accordée" in French.
    const struct {
        const char* what;
        Wording wording;
        const char* english;
        const char* german;
        const char* french;
    } rows[] = {
        {"a message with a name", Wording(said::kFailedToSetData, {std::string("1")}), "Failed to set data for '1'",
         "Die Daten für '1' konnten nicht geschrieben werden", "Impossible d'écrire les données de '1'"},
        {"a name that holds place holders", Wording(said::kFailedToCreateKey, {odd}), "Failed to create key 100%2 %1",
         "Der Schlüssel 100%2 %1 konnte nicht angelegt werden", "Impossible de créer la clé 100%2 %1"},
        {"a message and its cause",
         Wording(said::kBecause, {Wording(said::kFailedToCreateKey, {odd}), said::kDiskFull}),
         "Failed to create key 100%2 %1: the disk is full",
         "Der Schlüssel 100%2 %1 konnte nicht angelegt werden: Der Datenträger ist voll",
         "Impossible de créer la clé 100%2 %1\u00a0: le disque est plein"},
        {"the store's file quoted, with its reason",
         Wording(said::kCannotOpen, {Wording(said::kQuoted, {file}), said::kNotADatabase}),
         "Cannot open the group store \"/home/u/.config/PLW/registry.db\": it is not a database file",
         "Der Gruppenspeicher „/home/u/.config/PLW/registry.db“ kann nicht geöffnet werden: Die Datei ist keine "
         "Datenbank",
         "Impossible d'ouvrir le stockage des groupes «\u00a0/home/u/.config/PLW/registry.db\u00a0»\u00a0: le fichier "
         "n'est pas une base de données"},
        {"a store named through a link", Wording(said::kLinkTo, {std::string("%1.db"), std::string("/x/%2.db")}),
         "\"%1.db\" (a link to \"/x/%2.db\")", "„%1.db“ (ein Verweis auf „/x/%2.db“)",
         "«\u00a0%1.db\u00a0» (un lien vers «\u00a0/x/%2.db\u00a0»)"},
        {"a page of the log that is damaged",
         Wording(said::kDamagedLogPage, {Wording(said::kQuoted, {file}), std::string("7"), file + "-wal"}),
         "The group store \"/home/u/.config/PLW/registry.db\" is damaged: page 7 in its log "
         "\"/home/u/.config/PLW/registry.db-wal\" does not match its checksum",
         "Der Gruppenspeicher „/home/u/.config/PLW/registry.db“ ist beschädigt: Seite 7 in seinem Protokoll "
         "„/home/u/.config/PLW/registry.db-wal“ stimmt nicht mit ihrer Prüfsumme überein",
         "Le stockage des groupes «\u00a0/home/u/.config/PLW/registry.db\u00a0» est endommagé\u00a0: la page 7 de son "
         "journal «\u00a0/home/u/.config/PLW/registry.db-wal\u00a0» ne correspond pas à sa somme de contrôle"},
        {"a file of one byte", Wording(said::kShortFile, 1),
         "the file is only 1 byte long, too short to hold a store: it may have been cut short, and is left as it is",
         "Die Datei ist nur 1 Byte lang, zu kurz für einen Speicher: Sie wurde vielleicht abgeschnitten und bleibt, "
         "wie sie ist",
         "le fichier ne fait que 1\u00a0octet, trop peu pour contenir un stockage\u00a0: il a peut-être été tronqué, "
         "et "
         "il est laissé tel quel"},
        {"a file of some bytes", Wording(said::kShortFile, 42),
         "the file is only 42 bytes long, too short to hold a store: it may have been cut short, and is left as it is",
         "Die Datei ist nur 42 Bytes lang, zu kurz für einen Speicher: Sie wurde vielleicht abgeschnitten und bleibt, "
         "wie sie ist",
         "le fichier ne fait que 42\u00a0octets, trop peu pour contenir un stockage\u00a0: il a peut-être été tronqué, "
         "et il est laissé tel quel"},
        {"a device", Wording(said::kNotARegularFile, {said::kFifo}), "it is a FIFO (named pipe), not a regular file",
         "Der Pfad ist ein FIFO (benannte Pipe), keine gewöhnliche Datei",
         "c'est une FIFO (tube nommé), pas un fichier ordinaire"},
        {"the system's words that Runbolt knows",
         Wording(said::kCannotBeWrittenBecause, {Wording::SystemWords(said::kNoPermission, "Permission denied")}),
         "it cannot be written (Permission denied)", "Die Datei kann nicht beschrieben werden (Keine Berechtigung)",
         "le fichier ne peut pas être écrit (Permission non accordée)"},
        {"the system's words as the system says them",
         Wording(said::kNotPutInPlace, {Wording::SystemWords(said::kNoPermission, "Keine Berechtigung")}),
         "the new store cannot be put in place (Keine Berechtigung)",
         "Der neue Speicher kann nicht an seinen Platz gebracht werden (Keine Berechtigung)",
         "le nouveau stockage ne peut pas être mis en place (Permission non accordée)"},
        {"the system's words that Runbolt does not know",
         Wording(said::kFileCannotBeCreated, {std::string("Stale file handle")}),
         "the file cannot be created (Stale file handle)", "Die Datei kann nicht angelegt werden (Stale file handle)",
         "le fichier ne peut pas être créé (Stale file handle)"},
        {"a refusal of the registry's store",
         Wording(said::kBecause, {Wording(said::kCannotCreateKey, {std::string("'Software\\PLW'")}),
                                  std::string("Zugriff verweigert")}),
         "Cannot create key 'Software\\PLW': Zugriff verweigert",
         "Der Schlüssel 'Software\\PLW' kann nicht angelegt werden: Zugriff verweigert",
         "Impossible de créer la clé 'Software\\PLW'\u00a0: Zugriff verweigert"},
        {"the number rule", Wording(kNotAnInteger, {std::string("12x")}), "'12x' is not a valid integer value",
         "'12x' ist keine gültige ganze Zahl", "'12x' n'est pas un nombre entier valide"},
        {"the number rule's long text", Wording(kLongTextNotAnInteger, {std::string("1111"), std::string("4000000")}),
         "'1111\xe2\x80\xa6' (4000000 characters) is not a valid integer value",
         "'1111\xe2\x80\xa6' (4000000 Zeichen) ist keine gültige ganze Zahl",
         "'1111\xe2\x80\xa6' (4000000 caractères) n'est pas un nombre entier valide"},
        {"words of another layer", Wording("something else went wrong"), "something else went wrong",
         "something else went wrong", "something else went wrong"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.wording.English(), row.english);
        // Runs while no Translations object is alive, so the text shown must equal the plain
        // English one. It has to stay ahead of the German block.
        EXPECT_EQ(ErrorReport::InWindowsLanguage(row.wording), QString::fromUtf8(row.english));
        {
            // Confined to a block so that German is gone before French is installed. Qt asks the
            // remaining translators when the newest has no answer, so a text missing in French
            // could otherwise come out in German.
            const Translations german(QStringLiteral("de"));
            EXPECT_EQ(ErrorReport::InWindowsLanguage(row.wording), QString::fromUtf8(row.german));
        }
        const Translations french(QStringLiteral("fr"));
        EXPECT_EQ(ErrorReport::InWindowsLanguage(row.wording), QString::fromUtf8(row.french));
    }
}

// One message element of a .ts file, filled in piece by piece by ReadTsFile. A plain message has
// one entry in forms, a counted one an entry for each numerusform element.
struct Message {
    QString context;
    QString source;
    QString type; // the translation's type: empty when finished
    // Decides how the translation is read: as the element's own text, or as a list of child
    // elements.
    bool numerus = false;
    QStringList forms; // the translation, or its numerus forms
};

// Walks the XML once, token by token, and returns the messages in file order; the language goes
// out through the parameter, taken from the root element. Problems are reported as test failures
// rather than by a return value, so a caller gets whatever was read up to that point.
std::vector<Message> ReadTsFile(const QString& path, QString& language) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    // Outlives the single message: a context names itself once, ahead of its messages, and each
    // message started afterwards copies that name.
    QString context;
    Message message;
    bool inTranslation = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        const auto name = xml.name();
        if (token == QXmlStreamReader::StartElement) {
            if (name == u"TS")
                language = xml.attributes().value("language").toString();
            else if (name == u"name")
                context = xml.readElementText();
            else if (name == u"message")
                message = Message{context, {}, {}, xml.attributes().value("numerus") == u"yes", {}};
            else if (name == u"source")
                message.source = xml.readElementText();
            else if (name == u"translation") {
                message.type = xml.attributes().value("type").toString();
                // readElementText treats child elements as an error, so a counted translation is
                // not read here. The flag lets the loop go on and collect the numerusform elements
                // one by one.
                if (message.numerus)
                    inTranslation = true;
                else
                    message.forms << xml.readElementText();
            } else if (name == u"numerusform" && inTranslation)
                message.forms << xml.readElementText();
        } else if (token == QXmlStreamReader::EndElement && name == u"message") {
            // Stored at the closing tag, because source and translation are separate children and
            // the message is complete only here. Clearing the flag keeps the next message from
            // inheriting it.
            messages.push_back(message);
            inTranslation = false;
        }
    }
    // Malformed XML also ends the loop. Without this check a file cut off in the middle would pass
    // for a shorter, complete one.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList TsFiles() {
    // Returns bare file names, which TsPath turns into paths. A folder that is missing or holds no
    // match gives an empty list, not an error.
    return QDir(QStringLiteral(RUNBOLT_TRANSLATIONS_DIR)).entryList({QStringLiteral("runbolt_*.ts")}, QDir::Files);
}

QString TsPath(const QString& name) {
    return QDir(QStringLiteral(RUNBOLT_TRANSLATIONS_DIR)).filePath(name);
}

// The place holders a text fills in: %1 … %99 and %n.
QSet<QString> Holders(const QString& text) {
    // A set, because a translation may put the place holders in another order or repeat one; what
    // matters is that the same ones occur.
    QSet<QString> holders;
    // Takes two digits where there are two, so "%12" is one place holder and not "%1" followed by
    // a 2.
    static const QRegularExpression holder(QStringLiteral("%(\\d{1,2}|n)"));
    for (const QRegularExpressionMatch& match : holder.globalMatch(text))
        holders << match.captured();
    return holders;
}

// The access key a caption marks with "&" ("&&" is an ampersand shown), lower-cased; empty when it has none.
QStringList AccessKeys(const QString& caption) {
    // A list rather than a single key, so that a caption marking two letters by mistake is noticed
    // by its count.
    QStringList keys;
    // Stops one short of the end, so a lone "&" as the last character marks nothing and the look
    // at the next character stays in range.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            keys << caption[i + 1].toLower();
        // Steps over the character after "&" as well. In "&&x" the second "&" would otherwise be
        // taken as a mark of its own and make "x" an access key.
        ++i;
    }
    return keys;
}

// The window a context's texts are shown in: a form's .ui texts and its code's share one.
QString WindowOf(const QString& context) {
    // Turns "runbolt::TForm2" into "TForm2". The copy is needed because remove changes the string
    // it is called on.
    return QString(context).remove(QStringLiteral("runbolt::"));
}

TEST(TranslationFiles, EveryTextIsTranslatedWholeWithItsPlaceHoldersAndOneAccessKeyUniqueInItsWindow) {
    // With no files the loop below would run zero times and the test would pass without having
    // checked anything.
    ASSERT_FALSE(TsFiles().isEmpty());
    for (const QString& file : TsFiles()) {
        SCOPED_TRACE(file.toStdString());
        QString language;
        const std::vector<Message> messages = ReadTsFile(TsPath(file), language);
        EXPECT_FALSE(messages.empty());
        // The part before the underscore names the file: both "de" and "de_DE" call for
        // runbolt_de.ts.
        EXPECT_EQ(file, QStringLiteral("runbolt_%1.ts").arg(language.section(QLatin1Char('_'), 0, 0)))
            << "the file's language is " << language.toStdString();
        // German and French both have a singular and a plural.
        const int numerusForms = 2;
        // Declared inside the file loop, so that German and French captions do not compete for the
        // same letters.
        QMap<QString, QMap<QString, QString>> keysOfWindow; // window -> key -> the caption that has it
        for (const Message& message : messages) {
            SCOPED_TRACE((message.context + QStringLiteral(": ") + message.source).toStdString());
            EXPECT_TRUE(message.type.isEmpty()) << "the translation is " << message.type.toStdString();
            EXPECT_EQ(message.forms.size(), message.numerus ? numerusForms : 1);
            for (const QString& form : message.forms) {
                EXPECT_FALSE(form.isEmpty()) << "empty translation";
                // Checked for each numerus form, so the singular too must keep the number's place
                // holder when the source has it.
                EXPECT_EQ(Holders(form), Holders(message.source)) << "\"" << form.toStdString() << "\"";
                // Compares how many keys are marked, not which: "&Yes" may well become "&Ja", but
                // a mark must not be lost or added.
                EXPECT_EQ(AccessKeys(form).size(), AccessKeys(message.source).size())
                    << "\"" << form.toStdString() << "\"";
            }
            // Looks at the first form alone, since singular and plural of one text would clash
            // with each other over the same letter. A message without forms yields an empty string
            // and so no key.
            for (const QString& key : AccessKeys(message.forms.value(0))) {
                QMap<QString, QString>& keys = keysOfWindow[WindowOf(message.context)];
                EXPECT_FALSE(keys.contains(key))
                    << "Alt+" << key.toStdString() << " is both \"" << keys.value(key).toStdString() << "\" and \""
                    << message.forms.value(0).toStdString() << "\"";
                keys.insert(key, message.forms.value(0));
            }
        }
    }
}

// lupdate run over the sources again changes no .ts file: every text of the windows is in them, translated, and
// none is left that the sources no longer have.
TEST(TranslationFiles, HoldEveryTextOfTheSourcesAndNoOther) {
    const QString lupdate = QStringLiteral(RUNBOLT_LUPDATE);
    if (QSysInfo::kernelType() == QLatin1String("winnt"))
        GTEST_SKIP() << "lupdate is the build machine's own program, which a Windows program cannot start";
    if (!QFileInfo::exists(lupdate))
        GTEST_SKIP() << "lupdate is a tool of the build machine, and " << lupdate.toStdString() << " is not here";
    const QDir sources(QStringLiteral(RUNBOLT_SOURCE_DIR "/src"));
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const QString& file : TsFiles()) {
        SCOPED_TRACE(file.toStdString());
        const QString copy = scratch.filePath(file);
        ASSERT_TRUE(QFile::copy(TsPath(file), copy));
        // What make translations reads: the windows' sources, the .ui forms among them, and the catalogues of the
        // layers below.
        QProcess run;
        // lupdate rewrites the file given after -ts, hence the copy. -no-obsolete drops texts the
        // sources no longer have, so leftovers show up as a change; -locations none keeps out line
        // numbers, which would differ after unrelated edits. The aliases make lupdate read
        // RUNBOLT_FORM and RUNBOLT_COUNTED_FORM as its own markers. The catalogue headers are
        // named singly, so a new one must be added here to be covered.
        run.start(lupdate, {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                            QStringLiteral("-tr-function-alias"),
                            QStringLiteral("QT_TRANSLATE_NOOP+=RUNBOLT_FORM,QT_TRANSLATE_N_NOOP+=RUNBOLT_COUNTED_FORM"),
                            QStringLiteral("-I"), sources.path(), sources.filePath(QStringLiteral("app")),
                            sources.filePath(QStringLiteral("forms")), sources.filePath(QStringLiteral("main.cpp")),
                            sources.filePath(QStringLiteral("store/StoreTexts.h")),
                            sources.filePath(QStringLiteral("store/SqliteTexts.h")),
                            sources.filePath(QStringLiteral("store/SqliteSystemWords.h")),
                            sources.filePath(QStringLiteral("store/WinRegistryTexts.h")),
                            sources.filePath(QStringLiteral("text/NumberText.h")), QStringLiteral("-ts"), copy});
        // False when the program could not be started or has not ended within 60000 ms, one
        // minute; the exit code is looked at only after that.
        ASSERT_TRUE(run.waitForFinished(60000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        QFile before(TsPath(file)), after(copy);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
        // Compares the files byte for byte. EXPECT_TRUE keeps both whole catalogues out of the
        // failure message, which gives lupdate's own report instead.
        EXPECT_TRUE(after.readAll() == before.readAll())
            << "make translations changes " << file.toStdString() << ": " << run.readAllStandardOutput().toStdString();
    }
}

// The help's catalogues (docs/help/rbt95_LANG.ts): every text of the help translated, keeping its links, its
// anchors and its platform sections, and quoting every command and path the English quotes.
TEST(HelpCatalogues, TranslateEveryTextKeepingItsLinksSectionsAndCode) {
    const QDir folder(QStringLiteral(RUNBOLT_SOURCE_DIR "/docs/help"));
    const QStringList files = folder.entryList({QStringLiteral("rbt95_*.ts")}, QDir::Files);
    EXPECT_EQ(files, (QStringList{"rbt95_de.ts", "rbt95_fr.ts"}));
    static const QRegularExpression kept(QStringLiteral("href=\"[^\"]*\"|name=\"[^\"]*\"|<!--/?(windows|linux)-->"));
    // The "?" makes the match stop at the nearest closing tag; otherwise two quoted commands in
    // one sentence would be taken as one, with the translatable words between them.
    static const QRegularExpression code(QStringLiteral("<code>.*?</code>"));
    const auto all = [](const QRegularExpression& pattern, const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
            found << match.captured();
        // Sorted, so a translation may move its links about, but duplicates stay: a target linked
        // twice in the English must be linked twice in the translation.
        found.sort();
        return found;
    };
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QString language;
        const std::vector<Message> messages = ReadTsFile(folder.filePath(file), language);
        // A floor that exposes a catalogue read as empty or nearly so, for which the loop below
        // would find little or nothing to object to.
        EXPECT_GT(messages.size(), 100u);
        for (const Message& message : messages) {
            SCOPED_TRACE(message.source.left(80).toStdString());
            EXPECT_TRUE(message.type.isEmpty()) << "the translation is " << message.type.toStdString();
            const QString translation = message.forms.value(0);
            EXPECT_FALSE(translation.isEmpty());
            EXPECT_EQ(all(kept, translation), all(kept, message.source)) << translation.toStdString();
            // Goes one way: each command of the English must occur in the translation at least
            // once, while code the translation has beyond that is not reported.
            for (const QString& quoted : all(code, message.source))
                EXPECT_TRUE(translation.contains(quoted)) << "no " << quoted.toStdString();
        }
    }
}

// make translations run again leaves the help's catalogues as they are: each holds every text of the help, and none
// the help no longer has.
TEST(HelpCatalogues, HoldEveryTextOfTheHelpAndNoOther) {
    if (QSysInfo::kernelType() == QLatin1String("winnt"))
        GTEST_SKIP() << "the catalogues are brought up to date by CMake on the build machine";
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    for (const char* language : {"de", "fr"}) {
        SCOPED_TRACE(language);
        const QString name = QStringLiteral("rbt95_%1.ts").arg(QLatin1String(language));
        const QString original = QStringLiteral(RUNBOLT_SOURCE_DIR "/docs/help/") + name;
        const QString copy = scratch.filePath(name);
        // The script updates the catalogue it is given, so it works on a copy and the source tree
        // stays untouched.
        ASSERT_TRUE(QFile::copy(original, copy));
        QProcess run;
        // CMake runs the script by itself with -P, without configuring a project. The -D
        // definitions must come before -P, or the script does not see them.
        run.start(QStringLiteral(RUNBOLT_CMAKE),
                  {QStringLiteral("-DSOURCE=" RUNBOLT_SOURCE_DIR "/docs/help/rbt95.html.in"),
                   QStringLiteral("-DCATALOGUE=") + copy, QStringLiteral("-DLANGUAGE=") + QLatin1String(language),
                   QStringLiteral("-P"), QStringLiteral(RUNBOLT_SOURCE_DIR "/cmake/HelpCatalogue.cmake")});
        ASSERT_TRUE(run.waitForFinished(60000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        QFile before(original), after(copy);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
        // An unchanged copy means the catalogue and the help agree in both directions: a text
        // added to the help or one removed from it would alter the file.
        EXPECT_TRUE(after.readAll() == before.readAll())
            << "make translations changes " << name.toStdString() << ": the help has texts it does not translate";
    }
}

} // namespace
} // namespace runbolt
