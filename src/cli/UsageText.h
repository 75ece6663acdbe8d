// SPDX-License-Identifier: GPL-3.0-or-later
// What runbolt-groups' help says differently on each platform: the usage line, where the groups are and how to
// back them up, and the options; and which words ask for the help.
#pragma once

#include <string>

namespace runbolt {

// The first line of the help, "Usage: ...", with the blank line after it.
const char* UsageLine();
// Where the groups are, a backup of them, and the options, each paragraph ending in a blank line.
const char* UsagePlatformPart();
// Whether arg, before any "--", asks for the help: --help and -h everywhere, and /? as Windows commands take it.
bool AsksForHelp(const std::string& arg);

} // namespace runbolt
