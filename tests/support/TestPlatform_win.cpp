// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' platform: Windows, or Wine.
#include "TestPlatform.h"

namespace runbolt::test {

bool RunsOnWindows() {
    return true;
}

} // namespace runbolt::test
