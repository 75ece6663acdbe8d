// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt --help on Linux: the groups are a store file, and --store names another.
#include "app/ProgramDescription.h"

namespace runbolt {

QString ProgramDescription() {
    return QStringLiteral(
        "Keeps named groups of programs, in $XDG_CONFIG_HOME/PLW/registry.db (~/.config when unset).\n"
        "runbolt-groups lists, shows, creates, renames and deletes them, adds, removes and sets their\n"
        "programs, and exports and imports them, from a terminal.");
}

bool OffersStoreOption() {
    return true;
}

} // namespace runbolt
