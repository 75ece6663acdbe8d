// runbolt-groups --help on Windows: the registry key, a backup to Documents and regedit, /? as Windows commands take
// it, and no word of a store file or --store.
#include "cli/GroupsCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using namespace runbolt;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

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

TEST(UsageText, SlashQuestionMarkShowsTheHelpWhereverItStands) {
    const std::string help = Help({"--help"});
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"/?"}, {"-?"}, {"list", "/?"}, {"export", "/?"}}) {
        SCOPED_TRACE(args.back() + " after " + std::to_string(args.size() - 1) + " words");
        EXPECT_EQ(Help(args), help);
    }
}
