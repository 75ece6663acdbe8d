// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' print dialog needs a printer: with none installed it ends before it shows.
#include "app/PrintAvailability.h"

#include <QCoreApplication>
#include <QPrinterInfo>

namespace runbolt {

QString WhyPrintingCannotStart() {
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return QCoreApplication::translate("QtDialogs", "no printer is installed");
    return QString();
}

} // namespace runbolt
