// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of the benchmarks that build windows: offscreen, with their temporary files where make bench puts them.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The temporary stores and folders go where the other benchmarks put theirs, on the disk of the user's own store.
    if (const char* folder = std::getenv("RUNBOLT_BENCH_DIR"); folder && *folder)
        setenv("TMPDIR", folder, 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
