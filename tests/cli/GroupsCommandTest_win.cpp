// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt-groups where the store is the registry: devices in place of files, and the system's own words.
#include "GroupsCommandFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace runbolt::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Windows opens a device by its name, in any folder: NUL is no file to read groups from, nor one for an export to put
// a file in place of.
TEST_F(GroupsCommandTest, ImportAndExportRefuseADeviceName) {
    Group("Games", {"x"});
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"import", "NUL"},
         "runbolt-groups: cannot read NUL: it is a device, not a regular file; import reads .reg "
         "files only\n"},
        {{"import", PathIn("nul")}, "runbolt-groups: cannot read " + PathIn("nul") + ": it is a device"},
        {{"export", "NUL"},
         "runbolt-groups: cannot export to NUL: it is not a regular file (a device, a pipe or a "
         "socket), and would be replaced\n"},
        {{"export", PathIn("NUL")}, "runbolt-groups: cannot export to " + PathIn("NUL") + ": it is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto outcome = Run(c.args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.err, StartsWith(c.err));
        EXPECT_THAT(outcome.out, IsEmpty());
    }
    EXPECT_EQ(Run({"list"}).out, "Games\n");
    EXPECT_TRUE(FilesInFolder().empty()) << "nothing was made in the folder";
}

} // namespace
} // namespace runbolt::test
