// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt --help on Windows: the groups are a registry key, and there is no store file to name.
#include "app/ProgramDescription.h"

namespace runbolt {

QString ProgramDescription() {
    return QStringLiteral("Keeps named groups of programs, in the registry under HKEY_CURRENT_USER\\Software\\PLW.\n"
                          "runbolt-groups.exe lists, shows, creates, renames and deletes them, adds, removes and\n"
                          "sets their programs, and exports and imports them, from a Command Prompt\n"
                          "(runbolt-groups.exe /? tells how); Registry Editor (regedit) shows them too.");
}

bool OffersStoreOption() {
    return false;
}

} // namespace runbolt
