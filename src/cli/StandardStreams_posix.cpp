// SPDX-License-Identifier: GPL-3.0-or-later
// A terminal takes UTF-8 as it is.
#include "cli/StandardStreams.h"

#include <iostream>

namespace runbolt {

std::ostream& StandardOutput() {
    return std::cout;
}

std::ostream& StandardError() {
    return std::cerr;
}

} // namespace runbolt
