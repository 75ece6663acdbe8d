// SPDX-License-Identifier: GPL-3.0-or-later
// Here the command line is bytes, passed on as they are.
#include "cli/ProgramArguments.h"

namespace runbolt {

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

} // namespace runbolt
