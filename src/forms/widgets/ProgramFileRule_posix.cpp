// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX systems mark a program by the right to execute it; its name carries no ending.
#include "forms/widgets/ProgramFileRule.h"

namespace runbolt {

ProgramMark HostProgramMark() {
    return ProgramMark::ExecutePermission;
}

} // namespace runbolt
