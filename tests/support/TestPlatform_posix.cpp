// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' platform: not Windows.
#include "TestPlatform.h"

namespace runbolt::test {

bool RunsOnWindows() {
    return false;
}

} // namespace runbolt::test
