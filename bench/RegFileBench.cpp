// Speed of carrying groups in and out as .reg files: 1,000 groups of 10 entries, the size of a well-used store.
#include "GroupStore.h"
#include "RegImport.h"
#include "TempStore.h"

#include <benchmark/benchmark.h>

using namespace runbolt;

namespace {

void FillGroups(KeyStore& hive, int groups) {
    hive.RunAtomically([&] {
        GroupStore store(hive);
        for (int g = 0; g < groups; ++g) {
            const std::string name = "Group " + std::to_string(g);
            for (int i = 1; i <= 10; ++i)
                store.WriteEntry(name, std::to_string(i), "c:\\programs\\tool " + std::to_string(i) + ".exe");
            store.WriteEntry(name, "Nos", "10");
        }
    });
}

void BM_ExportGroups(benchmark::State& state) {
    test::TempStore store;
    FillGroups(*store.hive, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportGroups(*store.hive, RegFormat::Unicode));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExportGroups)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ImportGroups(benchmark::State& state) {
    test::TempStore source;
    FillGroups(*source.hive, static_cast<int>(state.range(0)));
    const auto file = ExportGroups(*source.hive, RegFormat::Unicode);
    test::TempDir dir;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SqliteKeyStore target((dir.path() / ("target" + std::to_string(round++) + ".db")).string());
        state.ResumeTiming();
        benchmark::DoNotOptimize(ImportGroups(target, file, false));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportGroups)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
