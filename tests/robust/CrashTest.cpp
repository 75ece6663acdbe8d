// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed with SIGKILL at random moments: the store stays sound and keeps every entry written before the kill.
#include "ChildProcess.h"
#include "StoreFile.h"
#include "TempDir.h"
#include "TempStore.h"
#include "WorkerPlan.h"
#include "store/GroupStore.h"
#include "store/SqliteKeyStore.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <thread>

using namespace runbolt;
using namespace runbolt::test;

namespace {

constexpr int kEntries = 1000;
constexpr int kKills = 55;

// The seed of this run's kills, given or drawn, and said so that a failing run can be repeated.
std::uint32_t CrashSeed() {
    std::uint32_t seed = std::random_device{}();
    if (const char* given = std::getenv("RUNBOLT_CRASH_SEED"))
        seed = static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    std::cout << "crash seed " << seed << " (set RUNBOLT_CRASH_SEED to repeat)" << std::endl;
    ::testing::Test::RecordProperty("crash_seed", std::to_string(seed));
    return seed;
}

// What one killed save left: "Nos" counts only entries that are there, and nothing acknowledged was lost.
void ExpectSoundGroup(GroupStore& groups, const std::string& group, int acknowledged) {
    const std::string nos = groups.ReadEntry(group, "Nos", "Error");
    const int count = nos == "Error" ? 0 : std::stoi(nos);
    EXPECT_GE(count, acknowledged) << group << ": an acknowledged \"Nos\" was lost";
    for (int i = 1; i <= std::max(count, acknowledged); ++i) {
        const std::string entry = groups.ReadEntry(group, std::to_string(i), "Error");
        if (entry != EntryText(group, i)) {
            ADD_FAILURE() << group << ": entry " << i << " reads \"" << entry << "\" with \"Nos\" = " << nos << " and "
                          << acknowledged << " acknowledged";
            return;
        }
    }
}

} // namespace

TEST(CrashDuringSave, KilledSavesLoseNothingAcknowledgedAndTheNextSaveWorks) {
    const std::uint32_t seed = CrashSeed();
    std::mt19937 random(seed);

    TempDir dir;
    const std::string file = (dir.path() / "PLW" / "registry.db").string();
    std::vector<std::pair<std::string, int>> saved; // each killed group and how many entries it had acknowledged

    int kills = 0;
    for (int attempt = 0; kills < kKills && attempt < 2 * kKills; ++attempt) {
        const std::string group = "Crash " + std::to_string(attempt);
        // Most kills land among the entries; one in eight comes early, while the store is opened or first created.
        const bool early = random() % 8 == 0;
        const int target = early ? 0 : static_cast<int>(random() % kEntries);
        const auto pause = std::chrono::microseconds(random() % (early ? 3000 : 400));
        int acknowledged = 0;
        {
            ChildProcess child(RUNBOLT_STORE_WORKER, {"save", file, group, std::to_string(kEntries)});
            std::string line;
            while (acknowledged < target && child.ReadLine(line))
                acknowledged = std::stoi(line);
            std::this_thread::sleep_for(pause);
            child.Kill();
            while (child.ReadLine(line)) // what it acknowledged before the signal arrived
                acknowledged = std::stoi(line);
            const int status = child.Wait();
            ASSERT_TRUE(status == 128 + SIGKILL || (status == 0 && acknowledged == kEntries))
                << group << ": the worker ended with " << status << " after " << acknowledged << " entries";
            kills += status == 128 + SIGKILL;
        }
        SCOPED_TRACE(group + ", killed after " + std::to_string(acknowledged) + " acknowledged entries, seed " +
                     std::to_string(seed));
        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(acknowledged, 0);
            continue;
        }
        ASSERT_EQ(IntegrityCheck(file), "ok");
        saved.emplace_back(group, acknowledged);

        SqliteKeyStore hive(file);
        GroupStore groups(hive);
        ExpectSoundGroup(groups, group, acknowledged);
        // The next save through a fresh handle works at once.
        groups.WriteEntry("After " + group, "1", "c:\\after.exe");
        EXPECT_EQ(groups.ReadEntry("After " + group, "1", "Error"), "c:\\after.exe");
        ASSERT_TRUE(groups.EraseGroup("After " + group));
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }

    ASSERT_GE(kills, kKills) << "the saves ended before they could be killed";
    // Every earlier kill's group is still as it was left after all the later ones.
    ASSERT_EQ(IntegrityCheck(file), "ok");
    SqliteKeyStore hive(file);
    GroupStore groups(hive);
    for (const auto& [group, acknowledged] : saved)
        ExpectSoundGroup(groups, group, acknowledged);
}

// Two writers and a reader holding the store, all killed at random moments: the log they leave is the store's own and
// is always taken (never refused as another state's or an older copy's), and keeps everything acknowledged.
TEST(CrashDuringSave, TheLogLeftByKilledWritersAndAReaderIsAlwaysTaken) {
    const std::uint32_t seed = CrashSeed();
    std::mt19937 random(seed);
    TempDir dir;
    const std::string file = (dir.path() / "PLW" / "registry.db").string();
    { SqliteKeyStore made(file); }
    std::vector<std::pair<std::string, int>> saved;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::unique_ptr<ChildProcess>> workers;
        std::vector<std::string> groups;
        for (const char* writer : {"A", "B"}) {
            groups.push_back("Round " + std::to_string(round) + " " + writer);
            workers.push_back(std::make_unique<ChildProcess>(
                RUNBOLT_STORE_WORKER, std::vector<std::string>{"save", file, groups.back(), std::to_string(kEntries)}));
        }
        workers.push_back(
            std::make_unique<ChildProcess>(RUNBOLT_STORE_WORKER, std::vector<std::string>{"watch", file}));
        std::string line;
        ASSERT_TRUE(workers[2]->ReadLine(line) && line == "open") << "the reader could not open the store";
        std::vector<int> acknowledged(2, 0);
        const int target = static_cast<int>(random() % 200);
        for (std::size_t w = 0; w < 2; ++w)
            while (acknowledged[w] < target && workers[w]->ReadLine(line))
                acknowledged[w] = std::stoi(line);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        std::vector<std::size_t> order{0, 1, 2};
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t w : order) {
            workers[w]->Kill();
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 300));
        }
        for (std::size_t w = 0; w < 3; ++w) {
            while (w < 2 && workers[w]->ReadLine(line))
                acknowledged[w] = std::stoi(line);
            workers[w]->Wait();
        }
        for (std::size_t w = 0; w < 2; ++w)
            saved.emplace_back(groups[w], acknowledged[w]);
        try {
            SqliteKeyStore hive(file);
            GroupStore store(hive);
            for (std::size_t w = 0; w < 2; ++w)
                ExpectSoundGroup(store, groups[w], acknowledged[w]);
        } catch (const KeyStoreError& refused) {
            FAIL() << "the log the killed programs left was refused: " << refused.what();
        }
    }
    ASSERT_EQ(IntegrityCheck(file), "ok");
    SqliteKeyStore hive(file);
    GroupStore groups(hive);
    for (const auto& [group, acknowledged] : saved)
        ExpectSoundGroup(groups, group, acknowledged);
}

// A group saved as the Create Group window saves it, after a kill: absent, or whole with "Nos" counting its entries.
// Returns whether it is there.
bool ExpectAbsentOrWhole(GroupStore& groups, const std::string& group, int entries) {
    if (!groups.GroupExists(group))
        return false;
    const std::string nos = groups.ReadEntry(group, "Nos", "Error");
    EXPECT_EQ(nos, std::to_string(entries)) << group << ": a saved group's \"Nos\" counts what was never written";
    std::vector<std::string> idents;
    for (int i = 1; i <= entries; ++i)
        idents.push_back(std::to_string(i));
    std::vector<std::string> texts;
    groups.ReadEntries(group, idents, "Error", texts);
    for (int i = 1; i <= entries; ++i)
        if (texts[i - 1] != EntryText("Whole", i)) {
            ADD_FAILURE() << group << ": entry " << i << " reads \"" << texts[i - 1] << "\" with \"Nos\" = " << nos;
            break;
        }
    return true;
}

TEST(CrashDuringSave, AKilledCreateGroupLeavesTheGroupAbsentOrWhole) {
    const std::uint32_t seed = CrashSeed();
    std::mt19937 random(seed);
    constexpr int kGroupKills = 30;
    constexpr int kRounds = 1000;
    TempDir dir;
    const std::string file = (dir.path() / "PLW" / "registry.db").string();
    { SqliteKeyStore create(file); }
    for (int kill = 0; kill < kGroupKills; ++kill) {
        const std::string prefix = "Save " + std::to_string(kill);
        std::set<std::string> acknowledged;
        {
            ChildProcess child(RUNBOLT_STORE_WORKER,
                               {"create", file, prefix, "Whole", std::to_string(kEntries), std::to_string(kRounds)});
            for (int round = 0; round < kRounds; ++round)
                child.WriteLine("go");
            std::string line;
            const int target = 1 + static_cast<int>(random() % 4); // saves to see through before the kill
            while (static_cast<int>(acknowledged.size()) < target && child.ReadLine(line))
                acknowledged.insert(line.substr(line.find(' ') + 1));
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
            child.Kill();
            while (child.ReadLine(line))
                acknowledged.insert(line.substr(line.find(' ') + 1));
            ASSERT_EQ(child.Wait(), 128 + SIGKILL) << "the worker ended before the kill (its message is above)";
        }
        SCOPED_TRACE(prefix + ", killed after " + std::to_string(acknowledged.size()) + " saves, seed " +
                     std::to_string(seed));
        ASSERT_EQ(IntegrityCheck(file), "ok");
        SqliteKeyStore hive(file);
        GroupStore groups(hive);
        int present = 0;
        for (int round = 0; round < kRounds; ++round) {
            const std::string group = prefix + " " + std::to_string(round);
            const bool there = ExpectAbsentOrWhole(groups, group, kEntries);
            if (acknowledged.count(group)) {
                EXPECT_TRUE(there) << group << " was saved and is gone";
            }
            present += there;
            if (!there && round >= static_cast<int>(acknowledged.size()))
                break; // later rounds had not begun
        }
        // Only the save under way at the kill may stand without having been acknowledged.
        EXPECT_LE(present, static_cast<int>(acknowledged.size()) + 1);
        if (HasFailure())
            return;
    }
}

// What a killed rename left of a group that had been saved whole under one of two names.
struct RenameRemains {
    std::vector<std::string> present; // of "Ping" and "Pong"
    std::vector<std::string> whole;   // those holding every entry, with "Nos" counting them
};

RenameRemains Remains(GroupStore& groups, int entries) {
    RenameRemains remains;
    for (const std::string name : {"Ping", "Pong"}) {
        if (!groups.GroupExists(name))
            continue;
        remains.present.push_back(name);
        // Entries are the same under either name: a rename copies the values unchanged.
        const std::string nos = groups.ReadEntry(name, "Nos", "Error");
        const int count = nos == "Error" ? 0 : std::stoi(nos);
        int held = 0;
        while (held < entries &&
               groups.ReadEntry(name, std::to_string(held + 1), "Error") == EntryText("Ping", held + 1))
            ++held;
        EXPECT_LE(count, held) << name << ": \"Nos\" counts an entry that is not there";
        if (held == entries && count == entries)
            remains.whole.push_back(name);
    }
    return remains;
}

TEST(CrashDuringRename, AKilledRenameLeavesTheGroupWholeUnderOneOfItsNames) {
    const std::uint32_t seed = CrashSeed();
    std::mt19937 random(seed);
    constexpr int kGroupEntries = 300;
    constexpr int kRenameKills = 20;
    int kills = 0;
    for (int attempt = 0; kills < kRenameKills && attempt < 2 * kRenameKills; ++attempt) {
        TempDir dir;
        const std::string file = (dir.path() / "registry.db").string();
        const int target = 1 + static_cast<int>(random() % 6); // renames to see through before the kill
        const auto pause = std::chrono::microseconds(random() % 20000);
        std::string last; // the name the group last stood under whole
        {
            ChildProcess child(RUNBOLT_STORE_WORKER, {"rename", file, std::to_string(kGroupEntries)});
            std::string line;
            for (int seen = 0; seen < target && child.ReadLine(line); ++seen)
                last = line;
            std::this_thread::sleep_for(pause);
            child.Kill();
            while (child.ReadLine(line))
                last = line;
            ASSERT_EQ(child.Wait(), 128 + SIGKILL) << "the worker failed (its message is above)";
            ++kills;
        }
        SCOPED_TRACE("killed after standing as " + last + ", seed " + std::to_string(seed));
        ASSERT_EQ(IntegrityCheck(file), "ok");
        SqliteKeyStore hive(file);
        GroupStore groups(hive);
        const RenameRemains remains = Remains(groups, kGroupEntries);
        ASSERT_FALSE(remains.whole.empty()) << "the group is whole under neither name";
        if (remains.present.size() == 1) {
            EXPECT_EQ(remains.whole, remains.present);
        }
        if (HasFailure())
            return;
    }
    ASSERT_GE(kills, kRenameKills);
}
