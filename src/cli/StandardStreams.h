// SPDX-License-Identifier: GPL-3.0-or-later
// Where runbolt-groups writes its UTF-8: standard output and standard error, each as the platform shows it.
#pragma once

#include <ostream>

namespace runbolt {

// On Windows a console gets the text as UTF-16 through WriteConsoleW, so that every name shows whatever the
// console's code page; output sent to a file or a pipe stays UTF-8. Elsewhere std::cout and std::cerr.
std::ostream& StandardOutput();
std::ostream& StandardError();

} // namespace runbolt
