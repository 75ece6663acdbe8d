// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt-groups' help on Linux: the groups are a store file, and --store names another.
#include "cli/UsageText.h"

namespace runbolt {

const char* UsageLine() {
    return "Usage: runbolt-groups [--store FILE] COMMAND [ARGUMENTS]\n\n";
}

const char* UsagePlatformPart() {
    return R"(The groups are in the store file $XDG_CONFIG_HOME/PLW/registry.db, that is
~/.config/PLW/registry.db when XDG_CONFIG_HOME is unset. A backup of them, and
back again:
  runbolt-groups export ~/runbolt-groups.reg
  runbolt-groups import --replace ~/runbolt-groups.reg

Options:
  --store FILE   the store file to use instead of Runbolt's own
  --help         show this help and exit
  --version      show the version and exit

)";
}

bool AsksForHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

} // namespace runbolt
