// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt-groups' help on Windows: the groups are a registry key, Registry Editor shows them, and /? asks for help.
#include "cli/UsageText.h"

namespace runbolt {

const char* UsageLine() {
    return "Usage: runbolt-groups COMMAND [ARGUMENTS]\n\n";
}

const char* UsagePlatformPart() {
    return R"(The groups are in the registry under HKEY_CURRENT_USER\Software\PLW, where
Registry Editor (regedit) shows them too. A backup of them in your Documents
folder, and back again (in PowerShell, $env:USERPROFILE for %USERPROFILE%):
  runbolt-groups export %USERPROFILE%\Documents\runbolt-groups.reg
  runbolt-groups import --replace %USERPROFILE%\Documents\runbolt-groups.reg
regedit reads the same file: File > Import, or a double-click on it.

Options:
  /?, --help     show this help and exit
  --version      show the version and exit

)";
}

bool AsksForHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h" || arg == "/?" || arg == "-?";
}

} // namespace runbolt
