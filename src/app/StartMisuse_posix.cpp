// SPDX-License-Identifier: GPL-3.0-or-later
// A wrong command line is answered on the terminal it was typed in, as other commands answer one.
#include "app/StartMisuse.h"

#include <QTextStream>

namespace runbolt {

int TellStartMisuse(Dialogs&, const QString& misuse) {
    QTextStream(stderr) << "runbolt: " << misuse << "\nTry 'runbolt --help' for more.\n";
    return 2;
}

} // namespace runbolt
