// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt.exe's wrong command line is said in the Error box, owned by no window (none is open yet), and ends the
// program with status 2: standard error reaches no one who started it from the Start menu.
#include "ScriptedDialogs.h"
#include "app/StartMisuse.h"

#include <gtest/gtest.h>

using namespace runbolt;

TEST(StartMisuse, IsSaidInTheErrorBoxWithWhatToDo) {
    test::ScriptedDialogs dialogs;
    EXPECT_EQ(TellStartMisuse(dialogs, QStringLiteral("Unknown option '--bogus'.")), 2);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0], test::Shown("error", "Unknown option '--bogus'.\nStart Runbolt without it: on Windows "
                                                     "it takes no files and no options of its own."));
    EXPECT_EQ(dialogs.shown[0].owner, nullptr);
}
