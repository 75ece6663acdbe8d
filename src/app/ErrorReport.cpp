// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide error report.
#include "app/ErrorReport.h"

#include "store/GroupStore.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace runbolt {

QString ErrorReport::InWindowsLanguage(const Wording& wording) {
    const Form* form = wording.form();
    if (!form)
        return QString::fromStdString(wording.English());
    QString translated;
    QString untranslated; // what Qt answers when it has no translation
    if (const std::optional<std::uint64_t>& count = wording.count()) {
        // Qt puts a counted form's number in at %n, translated or not.
        const int number = static_cast<int>(std::min<std::uint64_t>(*count, INT_MAX));
        translated = QCoreApplication::translate(form->context, form->english, nullptr, number);
        untranslated = QString::fromUtf8(form->english).replace(QLatin1String("%n"), QString::number(number));
    } else {
        translated = QCoreApplication::translate(form->context, form->english);
        untranslated = QString::fromUtf8(form->english);
    }
    if (translated == untranslated) {
        // As the layer below says it: the system's own words, or the English form with its parts in this language.
        if (wording.parts().empty())
            return QString::fromStdString(wording.English());
        translated = QString::fromStdString(wording.EnglishForm());
    }
    // The parts go in at once, so that a name holding "%2" stays as it is.
    std::vector<std::string> parts;
    for (const Wording& part : wording.parts())
        parts.push_back(InWindowsLanguage(part).toStdString());
    return QString::fromStdString(Wording::Fill(translated.toStdString(), parts));
}

QString ErrorReport::InWindowsLanguage(const std::exception& failure) {
    if (const auto* worded = dynamic_cast<const WordedError*>(&failure))
        return InWindowsLanguage(worded->wording());
    return QString::fromUtf8(failure.what());
}

QString ErrorReport::WithFullStop(const QString& message) {
    // Byte order of the message's last character: letters and digits sort after ".", "!", ")" and "'" do not.
    const QByteArray bytes = message.toUtf8();
    if (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) > static_cast<unsigned char>('.'))
        return message + QLatin1Char('.');
    return message;
}

void ErrorReport::Show(QWidget* owner, const std::exception& failure) {
    // The message stays the one the user knows ("Failed to set data for '1'"); why it failed (a full disk, the
    // store held by another program) goes beside it.
    QString details;
    if (const auto* storeFailure = dynamic_cast<const StoreError*>(&failure))
        details = InWindowsLanguage(storeFailure->causeWording());
    Show(owner, InWindowsLanguage(failure), details);
}

void ErrorReport::Show(QWidget* owner, const QString& message, const QString& details) {
    dialogs_.Report(owner, WithFullStop(message), details);
}

} // namespace runbolt
