// SPDX-License-Identifier: GPL-3.0-or-later
// Windows tells file names apart without regard to case.
#include "forms/widgets/PickedPath.h"

namespace runbolt {

PathCase HostPathCase() {
    return PathCase::Insensitive;
}

} // namespace runbolt
