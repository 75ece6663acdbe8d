// SPDX-License-Identifier: GPL-3.0-or-later
// Keys nested deep, over each platform's store: the store refuses to make one past 512 levels, and a group holding a
// chain down to the limit is renamed whole and deleted on a small stack (a tree deeper than any store makes, written
// into the file by another tool, is in DeepKeyTest_posix.cpp).
#include "DeepKeys.h"
#include "TempStore.h"
#include "TestPlatform.h"
#include "store/GroupStore.h"

#include <gtest/gtest.h>

using namespace runbolt;
using namespace runbolt::test;

namespace {

KeyStatus StatusOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const KeyStoreError& failure) {
        EXPECT_NE(std::string(failure.what()).find("512 levels"), std::string::npos) << failure.what();
        return failure.status();
    }
    ADD_FAILURE() << "no failure";
    return KeyStatus::IoError;
}

} // namespace

TEST(DeepKeys, AreMadeDownTo512LevelsAndRefusedBelow) {
    if (RunsOnWindows())
        GTEST_SKIP() << "the registry keeps this limit itself, counted from HKEY_CURRENT_USER and not from the test's "
                        "own key three levels below it (and Wine's registry keeps none)";
    TempStore store;
    KeyStore& hive = *store.hive;
    EXPECT_NO_THROW(hive.createKey(Chain(512)));
    EXPECT_EQ(StatusOf([&] { hive.createKey("e\\" + Chain(512)); }), KeyStatus::InvalidParameter);
    // counted from the top of the hive, whichever key the path starts from
    auto deep = hive.createKey(Chain(511));
    EXPECT_NO_THROW(deep->createKey("x"));
    EXPECT_EQ(StatusOf([&] { deep->createKey("y\\z"); }), KeyStatus::InvalidParameter);
    EXPECT_EQ(StatusOf([&] { deep->openKey("x")->writeValueAt("w", "1", Value::string("no")); }),
              KeyStatus::InvalidParameter);
    // nothing of a refused path is kept
    EXPECT_EQ(hive.createKey("")->subkeyNames(), std::vector<std::string>{"d"});
    EXPECT_EQ(deep->subkeyNames(), (std::vector<std::string>{"d", "x"}));
    EXPECT_TRUE(deep->openKey("x")->subkeyNames().empty());
}

TEST(DeepKeys, AGroupHoldingAChainToTheLimitIsRenamedWholeAndDeletedOnASmallStack) {
    constexpr int kLevels = 509 - 3; // the group itself is 3 levels down
    TempStore store;
    KeyStore& hive = *store.hive;
    GroupStore groups(hive);
    groups.WriteEntry("Within", "Nos", "0");
    hive.createKey("Software\\PLW\\Within\\" + Chain(kLevels))->writeValue("bottom", Value::string("found"));

    ASSERT_EQ(OnSmallStack([&] { hive.RunAtomically([&] { groups.MoveGroup("Within", "Moved"); }); }), nullptr);
    EXPECT_FALSE(groups.GroupExists("Within"));
    EXPECT_EQ(Bottom(hive, "Moved", kLevels), "found");

    bool erased = false;
    ASSERT_EQ(OnSmallStack([&] { hive.RunAtomically([&] { erased = groups.EraseGroup("Moved"); }); }), nullptr);
    EXPECT_TRUE(erased);
    std::vector<std::string> listed;
    groups.ListGroups(listed);
    EXPECT_TRUE(listed.empty());
}
