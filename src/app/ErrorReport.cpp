// The program-wide error report.
#include "ErrorReport.h"

namespace runbolt {

QString ErrorReport::WithFullStop(const QString& message) {
    // Byte order of the message's last character: letters and digits sort after ".", "!", ")" and "'" do not.
    const QByteArray bytes = message.toUtf8();
    if (!bytes.isEmpty() && static_cast<unsigned char>(bytes.back()) > static_cast<unsigned char>('.'))
        return message + QLatin1Char('.');
    return message;
}

void ErrorReport::Show(const std::exception& failure) {
    Show(QString::fromUtf8(failure.what()));
}

void ErrorReport::Show(const QString& message) {
    dialogs_.Report(WithFullStop(message));
}

} // namespace runbolt
