// The program-wide error report.
#include "app/ErrorReport.h"

#include "store/GroupStore.h"

namespace runbolt {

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
    Show(owner, QString::fromUtf8(failure.what()), details);
}

void ErrorReport::Show(QWidget* owner, const QString& message, const QString& details) {
    dialogs_.Report(owner, WithFullStop(message), details);
}

} // namespace runbolt
