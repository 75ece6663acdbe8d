// SPDX-License-Identifier: GPL-3.0-or-later
// Which platform the tests run on, for the few tests that reach what only one of them has; such a test skips itself
// elsewhere with the reason (TestPlatform_posix.cpp, _win.cpp).
#pragma once

namespace runbolt::test {

bool RunsOnWindows();

} // namespace runbolt::test
