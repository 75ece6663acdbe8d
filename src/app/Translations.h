// SPDX-License-Identifier: GPL-3.0-or-later
// The language the windows speak: chosen from the user's interface languages, with Runbolt's own translations and
// Qt's for its buttons and dialogs installed for as long as the object lives.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace runbolt {

// The language for the user's interface languages, best first ("de-DE", "fr", "en-GB", "C", as
// QLocale::uiLanguages() gives them): the first one Runbolt has a translation for, as its bare language ("de"), or
// "en" when an English one, or none that Runbolt speaks, comes first.
QString ChooseLanguage(const QStringList& uiLanguages);

// The languages Runbolt's windows speak besides English, as the program carries them.
QStringList TranslatedLanguages();

class Translations {
public:
    // Installs the translations of language into the application; "en" installs none.
    explicit Translations(const QString& language);
    // The user's own language, by ChooseLanguage over the system's interface languages.
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    QString Language() const { return language_; }
    // Whether Qt's own texts were found in language: false for English, and where Qt's translations are missing.
    bool HasQtTexts() const { return hasQtTexts_; }
    // Folders searched, in order, for Qt's own qtbase_LANG.qm: beside the program (as the Windows package ships
    // it), then Qt's translations folder (where Debian's qt6-translations-l10n puts it).
    static QStringList QtTranslationFolders();

private:
    QString language_;
    bool hasQtTexts_ = false;
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

} // namespace runbolt
