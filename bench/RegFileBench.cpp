// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of carrying groups in and out as .reg files of groups of 10 entries, from a well-used store's size up.
#include "BenchData.h"
#include "TempDir.h"
#include "TempStore.h"
#include "regfile/RegImport.h"
#include "store/SqliteKeyStore.h"

#include <benchmark/benchmark.h>

using namespace runbolt;

namespace {

void BM_ExportGroups(benchmark::State& state) {
    test::TempStore store;
    bench::FillGroups(*store.hive, static_cast<int>(state.range(0)), 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportGroups(*store.hive, RegFormat::Unicode));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExportGroups)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ImportGroups(benchmark::State& state) {
    test::TempStore source;
    bench::FillGroups(*source.hive, static_cast<int>(state.range(0)), 10);
    const auto file = ExportGroups(*source.hive, RegFormat::Unicode);
    test::TempDir dir;
    int round = 0;
    for (auto _ : state) {
        // Opening the new store is part of an import, as runbolt-groups does it.
        SqliteKeyStore target((dir.path() / ("target" + std::to_string(round++) + ".db")).string());
        benchmark::DoNotOptimize(ImportGroups(target, file, false));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Few iterations of the large ones: a quadratic import would otherwise hold the whole run up.
BENCHMARK(BM_ImportGroups)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportGroups)->Arg(10000)->Arg(30000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
