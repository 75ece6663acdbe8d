// Windows' print dialog needs a printer: with none installed it ends before it shows.
#include "app/PrintAvailability.h"

#include <QPrinterInfo>

namespace runbolt {

QString WhyPrintingCannotStart() {
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return QStringLiteral("no printer is installed");
    return QString();
}

} // namespace runbolt
