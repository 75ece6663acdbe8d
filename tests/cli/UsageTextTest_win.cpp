// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt-groups --help on Windows: the registry key, a backup to Documents and regedit, /? as Windows commands take
// it, and no word of a store file or --store.
#include "cli/GroupsCommand.h"

#include <cstdio>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using namespace runbolt;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// Runs the command in this process with string streams in place of the console. The checks are
// EXPECT ones, since ASSERT cannot be used in a function that returns a value: a wrong status or
// any error output fails the calling test, and the text is still returned for it to compare.
std::string Help(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    EXPECT_EQ(RunGroupsCommand(args, out, err), 0);
    EXPECT_EQ(err.str(), "");
    return out.str();
}

} // namespace

TEST(UsageText, SpeaksOfTheRegistryKeyABackupToDocumentsAndRegedit) {
    const std::string help = Help({"--help"});
    EXPECT_THAT(help, StartsWith("Usage: runbolt-groups COMMAND [ARGUMENTS]\n\nLists, shows"));
    for (const char* own : {"HKEY_CURRENT_USER\\Software\\PLW", "%USERPROFILE%\\Documents\\runbolt-groups.reg",
                            "regedit", "/?, --help", "Exit status: 0"})
        EXPECT_THAT(help, HasSubstr(own));
    for (const char* foreign : {"--store", "XDG_CONFIG_HOME", "registry.db", "~/"})
        EXPECT_THAT(help, Not(HasSubstr(foreign)));
}

TEST(UsageText, StoreIsRefusedAsNotAvailableWhetherItsFileIsThereOrNot) {
    const std::string there = "runbolt-usage-test-store.db";
    // The temporary stream closes at the end of this statement, so the one-byte file is on disk
    // before the loop starts.
    std::ofstream(there, std::ios::binary) << "x";
    // Both names must give the same refusal, which shows that the answer does not depend on
    // whether the file exists.
    for (const std::string& file : {there, std::string("runbolt-usage-test-absent.db")}) {
        SCOPED_TRACE(file);
        for (const std::vector<std::string>& args :
             std::vector<std::vector<std::string>>{{"--store", file, "list"},
                                                   {"--store=" + file, "show", "Games"},
                                                   {"--store", file, "delete", "Games"}}) {
            SCOPED_TRACE(args[1]);
            std::ostringstream out, err;
            EXPECT_EQ(RunGroupsCommand(args, out, err), 1);
            EXPECT_EQ(out.str(), "");
            EXPECT_EQ(err.str(), "runbolt-groups: cannot open " + file +
                                     ": on Windows the groups are in the registry, and --store is not available\n");
        }
    }
    std::remove(there.c_str());
    // Opening for reading creates nothing, so a stream that fails to open here means none of the
    // three refused commands made the file.
    std::ifstream absent("runbolt-usage-test-absent.db");
    EXPECT_FALSE(absent) << "a refused --store made its file";
}

TEST(UsageText, SlashQuestionMarkShowsTheHelpWhereverItStands) {
    const std::string help = Help({"--help"});
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"/?"}, {"-?"}, {"list", "/?"}, {"export", "/?"}}) {
        // For {"list", "/?"} this reads "/? after 1 words".
        SCOPED_TRACE(args.back() + " after " + std::to_string(args.size() - 1) + " words");
        EXPECT_EQ(Help(args), help);
    }
}
