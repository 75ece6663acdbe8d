// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what permissions refuse, when the suite runs as root: root passes every permission check, so such a test
// reruns itself as the user "nobody" in a child process (setpriv) and takes that run's outcome. On Windows no user
// passes every check that way, so a test runs where it is (Unprivileged_posix.cpp, _win.cpp).
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace runbolt::test {

enum class UnprivilegedRun {
    Here,    // not root: the test runs in this process
    Passed,  // it ran as nobody and passed
    Failed,  // it ran as nobody and failed; the output says how
    Skipped, // it could not be run as nobody, or skipped itself there; the output says why
};
struct UnprivilegedOutcome {
    UnprivilegedRun run = UnprivilegedRun::Here;
    std::string output;
};

// The current test, run again as nobody when this process is root.
UnprivilegedOutcome RerunUnprivilegedWhenRoot();

} // namespace runbolt::test

// At the top of a test of what permissions refuse: as root, the test runs as nobody in a child process instead,
// and passes, fails or skips as it does there.
#define RUNBOLT_RUN_UNPRIVILEGED_WHEN_ROOT()                                                                           \
    do {                                                                                                               \
        const auto rerun_ = ::runbolt::test::RerunUnprivilegedWhenRoot();                                              \
        if (rerun_.run == ::runbolt::test::UnprivilegedRun::Skipped)                                                   \
            GTEST_SKIP() << rerun_.output;                                                                             \
        if (rerun_.run == ::runbolt::test::UnprivilegedRun::Failed)                                                    \
            ADD_FAILURE() << "as the user nobody:\n" << rerun_.output;                                                 \
        if (rerun_.run == ::runbolt::test::UnprivilegedRun::Passed)                                                    \
            std::cout << "passed as the user nobody, in a child process\n";                                            \
        if (rerun_.run != ::runbolt::test::UnprivilegedRun::Here)                                                      \
            return;                                                                                                    \
    } while (false)
