// SPDX-License-Identifier: GPL-3.0-or-later
// Windows marks a program by its name's ending.
#include "forms/widgets/ProgramFileRule.h"

namespace runbolt {

ProgramMark HostProgramMark() {
    return ProgramMark::Ending;
}

} // namespace runbolt
