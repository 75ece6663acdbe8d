// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language chosen and its translations installed.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace runbolt {

namespace {

// ProgramCatalogue builds paths under this folder and TranslatedLanguages lists it, so both must
// agree on the runbolt_LANG.qm pattern.
const QString kResourceFolder = QStringLiteral(":/i18n");

QString ProgramCatalogue(const QString& language) {
    return QStringLiteral("%1/runbolt_%2.qm").arg(kResourceFolder, language);
}

// "de-DE", "de_DE.UTF-8" and "de" are all German.
QString BareLanguage(const QString& name) {
    // The encoding and modifier go first, then the region: "de_DE.UTF-8" becomes "de_DE", then
    // "de". Lower case lets "C" and "POSIX" match the comparisons in ChooseLanguage.
    QString bare = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    bare = bare.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    return bare.toLower();
}

} // namespace

QStringList TranslatedLanguages() {
    QStringList languages;
    QDirIterator catalogues(kResourceFolder, {QStringLiteral("runbolt_*.qm")}, QDir::Files);
    while (catalogues.hasNext()) {
        // "runbolt_de.qm" yields "de", all that follows the first underscore. A catalogue must
        // carry a bare lower-case language: "pt_BR" would be listed, but ChooseLanguage looks up
        // "pt" and would not find it.
        const QString name = QFileInfo(catalogues.next()).completeBaseName();
        languages << name.mid(name.indexOf(QLatin1Char('_')) + 1);
    }
    languages.sort();
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages) {
    const QStringList translated = TranslatedLanguages();
    // The user's order decides: with only German translated, "fr", "de-DE" gives "de", while
    // "en-GB", "de" gives "en".
    for (const QString& name : uiLanguages) {
        const QString language = BareLanguage(name);
        // English, the C locale and POSIX are the windows' own texts: a later language never overrides them.
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return QStringLiteral("en");
        if (translated.contains(language))
            return language;
    }
    return QStringLiteral("en");
}

QStringList Translations::QtTranslationFolders() {
    QStringList folders{QCoreApplication::applicationDirPath()};
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!qtFolder.isEmpty() && !folders.contains(qtFolder))
        folders << qtFolder;
    return folders;
}

Translations::Translations() : Translations(ChooseLanguage(QLocale::system().uiLanguages())) {}

// Needs the application object to exist already, since the translators are installed into it. A
// catalogue that fails to load is passed over without an error, and Language() still reports the
// language asked for.
Translations::Translations(const QString& language) : language_(language) {
    if (language_ == QLatin1String("en"))
        return;
    auto own = std::make_unique<QTranslator>();
    if (own->load(ProgramCatalogue(language_))) {
        QCoreApplication::installTranslator(own.get());
        // installTranslator takes no ownership, so installed_ keeps the translator alive.
        installed_.push_back(std::move(own));
    }
    // Qt's own texts in the same language: Yes, No, Cancel, the print dialog, the text boxes' context menus.
    for (const QString& folder : QtTranslationFolders()) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language_, folder)) {
            QCoreApplication::installTranslator(qt.get());
            installed_.push_back(std::move(qt));
            hasQtTexts_ = true;
            // The first folder with a loadable catalogue wins; later ones are not tried.
            break;
        }
    }
}

Translations::~Translations() {
    // Withdrawn here, while installed_ still owns them.
    for (const auto& translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
}

} // namespace runbolt
