// Two running copies of the program saving and deleting their own groups in one store at the same time.
#include "ChildProcess.h"
#include "GroupStore.h"
#include "SqliteKeyStore.h"
#include "TempStore.h"
#include "WorkerPlan.h"

#include <algorithm>
#include <gtest/gtest.h>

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
    TempDir dir;
    const std::string file = (dir.path() / "PLW" / "registry.db").string();
    { SqliteKeyStore create(file); } // both copies start on an existing store, as a second running copy does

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
    SqliteKeyStore hive(file);
    GroupStore groups(hive);
    for (const auto& [group, values] : expected)
        for (const auto& [ident, text] : values)
            EXPECT_EQ(groups.ReadEntry(group, ident, "Error"), text) << group << " " << ident;
}
