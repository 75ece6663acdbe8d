// SPDX-License-Identifier: GPL-3.0-or-later
// Linux and the other POSIX systems tell file names apart by case.
#include "forms/widgets/PickedPath.h"

namespace runbolt {

PathCase HostPathCase() {
    return PathCase::Sensitive;
}

} // namespace runbolt
