// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide error report.
#include "app/ErrorReport.h"

#include "store/GroupStore.h"

#include <QRegularExpression>

namespace runbolt {

namespace {

// The messages of the store (GroupStore) and of the number rule (StrToInt) that reach the windows, as those layers
// word them: %1 and %2 stand where they put a name or a number in.
const char* const kLowerLayerForms[] = {
    QT_TRANSLATE_NOOP("runbolt::ErrorReport", "Failed to create key %1"),
    QT_TRANSLATE_NOOP("runbolt::ErrorReport", "Failed to set data for '%1'"),
    QT_TRANSLATE_NOOP("runbolt::ErrorReport", "Failed to get data for '%1'"),
    QT_TRANSLATE_NOOP("runbolt::ErrorReport", "Invalid data type for '%1'"),
    QT_TRANSLATE_NOOP("runbolt::ErrorReport", "Cannot read the list of groups"),
    QT_TRANSLATE_NOOP("runbolt::ErrorReport", "Cannot read the group store"),
    QT_TRANSLATE_NOOP("runbolt::ErrorReport", "'%1…' (%2 characters) is not a valid integer value"),
    QT_TRANSLATE_NOOP("runbolt::ErrorReport", "'%1' is not a valid integer value"),
};

// The form as a pattern that takes the whole message, each place holder a group.
QRegularExpression Pattern(const QString& form) {
    QString pattern = QRegularExpression::escape(form);
    // Escaped, a place holder reads \%1.
    for (const char* holder : {"\\%1", "\\%2"})
        pattern.replace(QLatin1String(holder), QStringLiteral("(.*)"));
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                              QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QString ErrorReport::InWindowsLanguage(const QString& message) {
    for (const char* form : kLowerLayerForms) {
        const QString english = QString::fromUtf8(form);
        const QRegularExpression pattern = Pattern(english);
        const QRegularExpressionMatch match = pattern.match(message);
        if (!match.hasMatch())
            continue;
        const QString translated = QCoreApplication::translate("runbolt::ErrorReport", form);
        if (translated == english)
            return message;
        // The parts go in at once, so that a name holding "%2" stays as it is.
        switch (pattern.captureCount()) {
        case 2:
            return translated.arg(match.captured(1), match.captured(2));
        case 1:
            return translated.arg(match.captured(1));
        default:
            return translated;
        }
    }
    return message;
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
        details = QString::fromStdString(storeFailure->cause());
    Show(owner, InWindowsLanguage(QString::fromUtf8(failure.what())), details);
}

void ErrorReport::Show(QWidget* owner, const QString& message, const QString& details) {
    dialogs_.Report(owner, WithFullStop(message), details);
}

} // namespace runbolt
