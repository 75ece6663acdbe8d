// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's words as UTF-8, which is what every command works in.
#pragma once

#include <string>
#include <vector>

namespace runbolt {

// The words after the program's name. On Windows, read from the wide command line (argv holds the ANSI code
// page's lossy form).
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

} // namespace runbolt
