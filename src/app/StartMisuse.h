// SPDX-License-Identifier: GPL-3.0-or-later
// A command line runbolt cannot run, told where the one who gave it will read it.
#pragma once

#include <QString>

namespace runbolt {

class Dialogs;

// Says why the command line cannot be run, misuse being the reason ("Unknown option '--bogus'."), and gives the
// exit status for it, 2: on standard error where runbolt is started from a terminal; in the Error box on Windows,
// where runbolt.exe has no console and one who started it from the Start menu would never see standard error.
int TellStartMisuse(Dialogs& dialogs, const QString& misuse);

} // namespace runbolt
