// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt-groups where the store is the registry: devices in place of files, and the system's own words.
#include "GroupsCommandFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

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

// Another copy in the middle of a change keeps the registry to itself: a change waits for it, but gives up after the
// store's bound with the store's own words, having changed nothing.
TEST_F(GroupsCommandTest, AChangeGivesUpOnAStoreAnotherCopyHoldsPastTheBound) {
    Group("Games", {"x", "y"});
    const std::unique_ptr<KeyStore> other = store_.OpenAgain();
    std::promise<void> held, letGo;
    std::thread holder([&] {
        other->RunAtomically([&] {
            held.set_value();
            letGo.get_future().wait();
        });
    });
    held.get_future().wait();
    const auto outcome = Run({"add", "Games", "z"});
    letGo.set_value();
    holder.join();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, StartsWith("runbolt-groups: "));
    EXPECT_THAT(outcome.err, HasSubstr("the group store \"HKEY_CURRENT_USER\\" + store_.File() +
                                       "\": another program held it locked for longer than 5 s\n"));
    EXPECT_EQ(Run({"show", "Games"}).out, "x\ny\n");
}

} // namespace
} // namespace runbolt::test
