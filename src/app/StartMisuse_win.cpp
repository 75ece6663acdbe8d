// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt.exe has no console: a wrong command line is said in the Error box, as --store's refusal is.
#include "app/StartMisuse.h"

#include "app/Dialogs.h"
#include "app/ErrorReport.h"

namespace runbolt {

int TellStartMisuse(Dialogs& dialogs, const QString& misuse) {
    // No window is open yet to own the box. The command line speaks English, as runbolt-groups does.
    dialogs.Error(nullptr,
                  ErrorReport::WithFullStop(misuse + QStringLiteral("\nStart Runbolt without it: on Windows "
                                                                    "it takes no files and no options of its own")));
    return 2;
}

} // namespace runbolt
