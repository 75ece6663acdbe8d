// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt-groups --help on Linux: the store file, its backup and --store, and nothing of the registry's tools.
#include "cli/GroupsCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using namespace runbolt;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

TEST(UsageText, SpeaksOfTheStoreFileAndItsOption) {
    std::ostringstream out, err;
    ASSERT_EQ(RunGroupsCommand({"--help"}, out, err), 0);
    const std::string help = out.str();
    // The prefix runs past the blank line into the description, so text slipped in before or
    // between the two fails here.
    EXPECT_THAT(help, StartsWith("Usage: runbolt-groups [--store FILE] COMMAND [ARGUMENTS]\n\nLists, shows"));
    for (const char* own : {"$XDG_CONFIG_HOME/PLW/registry.db", "~/.config/PLW/registry.db",
                            "runbolt-groups export ~/runbolt-groups.reg", "--store FILE", "Exit status: 0"})
        EXPECT_THAT(help, HasSubstr(own));
    // These belong to the registry build's help; "/?" must be absent because here it is refused as
    // an unknown command, as the next test checks.
    for (const char* foreign : {"(regedit)", "%USERPROFILE%", "HKEY_CURRENT_USER\\Software\\PLW, where", "/?"})
        EXPECT_THAT(help, Not(HasSubstr(foreign)));
}

TEST(UsageText, SlashQuestionMarkIsAWordHereNotAskingForHelp) {
    std::ostringstream out, err;
    // Status 2 marks a command line that was not understood, as "--frob" gives, while 1 is a
    // command that failed; the complaint goes to err alone, leaving out empty for whatever reads
    // it.
    EXPECT_EQ(RunGroupsCommand({"/?"}, out, err), 2);
    EXPECT_THAT(err.str(), StartsWith("runbolt-groups: unknown command '/?'"));
    EXPECT_EQ(out.str(), "");
}
