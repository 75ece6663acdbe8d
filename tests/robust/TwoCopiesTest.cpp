// SPDX-License-Identifier: GPL-3.0-or-later
// Two running copies of the program saving and deleting their own groups in one store at the same time: the store
// file, or the registry through which every process on Windows shares the same keys.
#include "ChildProcess.h"
#include "TempStore.h"
#include "WorkerPlan.h"
#include "store/GroupStore.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace runbolt;
using namespace runbolt::test;

namespace {

constexpr int kSteps = 1000;

// The names a worker printed from its ListGroups, up to "end".
std::vector<std::string> ListedBy(ChildProcess& worker) {
    std::vector<std::string> names;
    std::string line;
    while (worker.ReadLine(line) && line != "end")
        names.push_back(line);
    return names;
}

std::vector<std::string> Names(const GroupModel& model) {
    std::vector<std::string> names;
    for (const auto& [name, values] : model)
        names.push_back(name);
    return names;
}

} // namespace

TEST(TwoRunningCopies, SaveAndDeleteAtOnceWithoutLockFailuresOrLoss) {
    TempStore store;
    const std::string file = store.File();
    store.hive.reset(); // both copies start on an existing store, as a second running copy does, held by no other

    ChildProcess first(RUNBOLT_STORE_WORKER, {"churn", file, "First", std::to_string(kSteps)});
    ChildProcess second(RUNBOLT_STORE_WORKER, {"churn", file, "Second", std::to_string(kSteps)});
    first.WriteLine("go");
    second.WriteLine("go");
    std::string line;
    ASSERT_TRUE(first.ReadLine(line) && line == "done") << "the first copy failed (its message is above)";
    ASSERT_TRUE(second.ReadLine(line) && line == "done") << "the second copy failed (its message is above)";

    // Both have finished: each handle, held open all along, now sees the other's groups.
    GroupModel expected = ChurnResult("First", kSteps);
    expected.merge(ChurnResult("Second", kSteps));
    std::vector<std::string> all = Names(expected);
    std::sort(all.begin(), all.end());
    for (ChildProcess* worker : {&first, &second}) {
        worker->WriteLine("list");
        std::vector<std::string> listed = ListedBy(*worker);
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, all);
        EXPECT_EQ(worker->Wait(), 0);
    }

    // Nothing either wrote was lost or mixed up.
    const auto hive = store.OpenAgain();
    GroupStore groups(*hive);
    for (const auto& [group, values] : expected)
        for (const auto& [ident, text] : values)
            EXPECT_EQ(groups.ReadEntry(group, ident, "Error"), text) << group << " " << ident;
}

namespace {

// Which of two tags group's entries all hold, with "Nos" counting every one; "" when they are mixed or incomplete.
std::string WholeListOf(GroupStore& groups, const std::string& group, int entries,
                        const std::vector<std::string>& tags) {
    if (groups.ReadEntry(group, "Nos", "Error") != std::to_string(entries))
        return "";
    for (const std::string& tag : tags) {
        int held = 0;
        while (held < entries && groups.ReadEntry(group, std::to_string(held + 1), "Error") == EntryText(tag, held + 1))
            ++held;
        if (held == entries)
            return tag;
    }
    return "";
}

} // namespace

TEST(TwoRunningCopies, SavingTheSameNewNameAtOnceKeepsOneWholeListAndRefusesTheOther) {
    constexpr int kEntries = 1000;
    constexpr int kRounds = 40;
    TempStore store;
    const std::string file = store.File();
    store.hive.reset();

    ChildProcess first(RUNBOLT_STORE_WORKER,
                       {"create", file, "Race", "First", std::to_string(kEntries), std::to_string(kRounds)});
    ChildProcess second(RUNBOLT_STORE_WORKER,
                        {"create", file, "Race", "Second", std::to_string(kEntries), std::to_string(kRounds)});
    std::map<std::string, std::vector<std::string>> createdBy; // group -> the copies that said they created it
    for (int round = 0; round < kRounds; ++round) {
        // Both start each save at the same moment, as two people pressing Save together.
        first.WriteLine("go");
        second.WriteLine("go");
        for (auto [worker, tag] : {std::pair{&first, "First"}, std::pair{&second, "Second"}}) {
            std::string line;
            ASSERT_TRUE(worker->ReadLine(line)) << tag << " failed (its message is above)";
            if (line.rfind("created ", 0) == 0)
                createdBy[line.substr(8)].push_back(tag);
            else
                ASSERT_EQ(line.rfind("taken ", 0), 0u) << line;
        }
    }
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);

    const auto hive = store.OpenAgain();
    GroupStore groups(*hive);
    for (int round = 0; round < kRounds; ++round) {
        const std::string group = "Race " + std::to_string(round);
        SCOPED_TRACE(group);
        ASSERT_EQ(createdBy[group].size(), 1u) << "exactly one copy may say it saved the group";
        EXPECT_EQ(WholeListOf(groups, group, kEntries, {"First", "Second"}), createdBy[group].front());
    }
}
