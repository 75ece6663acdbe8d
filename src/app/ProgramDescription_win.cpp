// runbolt --help on Windows: the groups are a registry key, and there is no store file to name.
#include "app/ProgramDescription.h"

namespace runbolt {

QString ProgramDescription() {
    return QStringLiteral("Keeps named groups of programs, in the registry under HKEY_CURRENT_USER\\Software\\PLW.\n"
                          "runbolt-groups.exe lists, shows, creates, renames, deletes, exports and imports them\n"
                          "from a Command Prompt (runbolt-groups.exe /? tells how); Registry Editor (regedit)\n"
                          "shows them too.");
}

bool OffersStoreOption() {
    return false;
}

} // namespace runbolt
