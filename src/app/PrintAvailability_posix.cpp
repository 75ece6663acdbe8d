// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own print dialog can always print to a PDF file, printer or none.
#include "app/PrintAvailability.h"

namespace runbolt {

QString WhyPrintingCannotStart() {
    return QString();
}

} // namespace runbolt
