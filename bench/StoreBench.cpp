// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the store: the save pattern of the Create Group window, reading groups back, listing them.
#include "BenchData.h"
#include "store/GroupStore.h"
#include "store/SqliteKeyStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace runbolt;
using namespace runbolt::bench;

namespace {

constexpr int kGroups = 1000;
constexpr int kEntries = 10;

// A store in a fresh folder, on the disk the user's own store would be on unless RUNBOLT_BENCH_DIR says otherwise.
class BenchStore {
public:
    BenchStore() {
        const char* base = std::getenv("RUNBOLT_BENCH_DIR");
        std::random_device random;
        dir_ = (base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
               ("runbolt-bench-" + std::to_string(random()));
        hive = std::make_unique<SqliteKeyStore>(File());
    }
    std::string File() const { return (dir_ / "registry.db").string(); }
    ~BenchStore() {
        hive.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    std::unique_ptr<KeyStore> hive;

private:
    std::filesystem::path dir_;
};

// A store that lives for the whole program, so that it grows across the iterations and repetitions of a save
// benchmark as a user's does, and the log's checkpoints fall inside the timed rounds.
KeyStore& GrowingStore() {
    static BenchStore store;
    return *store.hive;
}

// The Create Group window's save, one group of 10 entries a round: each entry through GroupStore::WriteEntry, then
// the count rewritten after it, every write committed on its own. Items are WriteEntry calls. 2,500 rounds are
// about 150,000 log pages, so several checkpoints fall inside every repetition.
void BM_SavePattern(benchmark::State& state) {
    GroupStore groups(GrowingStore());
    static int round = 0;
    for (auto _ : state) {
        const std::string name = "Saved " + std::to_string(round++);
        for (int e = 1; e <= kEntries; ++e) {
            groups.WriteEntry(name, std::to_string(e), EntryPath(round, e));
            groups.WriteEntry(name, "Nos", std::to_string(e));
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * kEntries);
}
BENCHMARK(BM_SavePattern)->Iterations(2500)->Repetitions(3)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A group saved whole or not at all, through GroupStore::CreateGroup, into the same growing store; items are groups.
void BM_AtomicSave(benchmark::State& state) {
    GroupStore groups(GrowingStore());
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::string> entries;
    for (int e = 1; e <= count; ++e)
        entries.push_back(EntryPath(0, e));
    static int round = 0;
    for (auto _ : state) {
        if (!groups.CreateGroup("Atomic " + std::to_string(round++), entries))
            state.SkipWithError("the group was there already");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AtomicSave)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Reading the groups back as the Groups window shows them: "Nos", then every entry.
void BM_ReadGroups(benchmark::State& state) {
    BenchStore store;
    GroupStore groups(*store.hive);
    FillGroups(*store.hive, kGroups, kEntries);
    for (auto _ : state) {
        for (int g = 0; g < kGroups; ++g) {
            const std::string name = GroupName(g, kGroups);
            const int count = std::stoi(groups.ReadEntry(name, "Nos", "Error"));
            for (int e = 1; e <= count; ++e)
                benchmark::DoNotOptimize(groups.ReadEntry(name, std::to_string(e), "Error"));
        }
    }
    state.SetItemsProcessed(state.iterations() * kGroups * (1 + kEntries));
}
BENCHMARK(BM_ReadGroups)->Unit(benchmark::kMillisecond);

// Listing every group, as the Groups window does each time it becomes active.
void BM_ListGroups(benchmark::State& state) {
    BenchStore store;
    GroupStore groups(*store.hive);
    const int count = static_cast<int>(state.range(0));
    FillGroups(*store.hive, count, kEntries);
    std::vector<std::string> list;
    for (auto _ : state) {
        groups.ListGroups(list);
        benchmark::DoNotOptimize(list.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ListGroups)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Showing one group as `runbolt-groups show` does: the store opened (every check a clean open makes), the group
// read whole, the store closed; every page read is checked against its checksum.
void BM_ShowGroup(benchmark::State& state) {
    BenchStore store;
    const int count = static_cast<int>(state.range(0));
    FillGroups(*store.hive, count, kEntries);
    store.hive.reset();
    const std::string name = GroupName(count / 2, count);
    for (auto _ : state) {
        SqliteKeyStore opened(store.File());
        GroupContents contents;
        GroupStore(opened).ReadGroup(name, contents);
        benchmark::DoNotOptimize(&contents);
    }
}
BENCHMARK(BM_ShowGroup)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Opening a store that was closed cleanly, as every start of Runbolt and of runbolt-groups does: the connection and
// every check a clean open makes (the file's length against its header, the first page of each table and index, the
// log's belonging to the file). None of them reads the whole file, so the time should not grow with the store.
void BM_OpenStore(benchmark::State& state) {
    BenchStore store;
    FillGroups(*store.hive, static_cast<int>(state.range(0)), kEntries);
    store.hive.reset();
    for (auto _ : state) {
        SqliteKeyStore opened(store.File());
        benchmark::DoNotOptimize(&opened);
    }
}
BENCHMARK(BM_OpenStore)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Opening the store while another copy has it open with its log not yet folded into the file (as a crash leaves it,
// too): the clean open's checks, and the proof that the log was written on this file, which reads the logbook from
// the file alone. Another copy running also skips the whole check a crash's recovery makes.
void BM_OpenBesideALog(benchmark::State& state) {
    BenchStore store;
    FillGroups(*store.hive, static_cast<int>(state.range(0)), kEntries);
    GroupStore(*store.hive).WriteEntry("Open elsewhere", "1", "c:\\held.exe"); // the log now holds a change
    for (auto _ : state) {
        SqliteKeyStore opened(store.File());
        benchmark::DoNotOptimize(&opened);
    }
}
BENCHMARK(BM_OpenBesideALog)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// For comparison: SQLite's quickest check of the whole file (PRAGMA quick_check), which a clean open does not make.
void BM_WholeFileCheck(benchmark::State& state) {
    BenchStore store;
    FillGroups(*store.hive, static_cast<int>(state.range(0)), kEntries);
    store.hive.reset();
    sqlite3* raw = nullptr;
    sqlite3_open_v2(store.File().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    for (auto _ : state) {
        std::string result;
        sqlite3_exec(
            raw, "PRAGMA quick_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                return 0;
            },
            &result, nullptr);
        if (result != "ok")
            state.SkipWithError("the store is not sound");
    }
}
BENCHMARK(BM_WholeFileCheck)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Reading one large group entry by entry, as showing its files does.
void BM_ReadLargeGroup(benchmark::State& state) {
    BenchStore store;
    GroupStore groups(*store.hive);
    const int entries = static_cast<int>(state.range(0));
    FillGroups(*store.hive, 1, entries);
    const std::string name = GroupName(0, 1);
    for (auto _ : state) {
        const int count = std::stoi(groups.ReadEntry(name, "Nos", "Error"));
        for (int e = 1; e <= count; ++e)
            benchmark::DoNotOptimize(groups.ReadEntry(name, std::to_string(e), "Error"));
    }
    state.SetItemsProcessed(state.iterations() * (entries + 1));
}
BENCHMARK(BM_ReadLargeGroup)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same reads as one snapshot: the locks are taken once instead of once per read.
void BM_ReadLargeGroupAtomically(benchmark::State& state) {
    BenchStore store;
    GroupStore groups(*store.hive);
    const int entries = static_cast<int>(state.range(0));
    FillGroups(*store.hive, 1, entries);
    const std::string name = GroupName(0, 1);
    for (auto _ : state) {
        store.hive->ReadAtomically([&] {
            const int count = std::stoi(groups.ReadEntry(name, "Nos", "Error"));
            for (int e = 1; e <= count; ++e)
                benchmark::DoNotOptimize(groups.ReadEntry(name, std::to_string(e), "Error"));
        });
    }
    state.SetItemsProcessed(state.iterations() * (entries + 1));
}
BENCHMARK(BM_ReadLargeGroupAtomically)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Plain string writes and reads in one key, each committed on its own.
void BM_WriteValue(benchmark::State& state) {
    BenchStore store;
    auto key = store.hive->createKey("Software\\PLW\\One");
    int i = 0;
    for (auto _ : state)
        key->writeValue(std::to_string(i++ % 1000), Value::string("c:\\games\\chess.exe"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteValue)->UseRealTime();

void BM_ReadValue(benchmark::State& state) {
    BenchStore store;
    auto key = store.hive->createKey("Software\\PLW\\One");
    for (int i = 0; i < 1000; ++i)
        key->writeValue(std::to_string(i), Value::string("c:\\games\\chess.exe"));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(key->readValue(std::to_string(i++ % 1000)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadValue);

} // namespace

BENCHMARK_MAIN();
