// How long the Create Group window's file list takes to fill from a folder of 100,000 files.
#include "FileListBox.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

constexpr int kFiles = 100000;

// One folder for every run: a sixth of its files are programs, in the mixed case real folders have.
QString BigFolder() {
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        auto made = std::make_unique<QTemporaryDir>();
        const char* endings[] = {".exe", ".dll", ".txt", ".ini", ".dat", ".log", ".EXE", ".DLL", ".png",
                                 ".cfg", ".hlp", ".bak", ".com", ".sys", ".drv", ".bmp", ".wav", ".doc"};
        for (int i = 0; i < kFiles; ++i) {
            const QString name =
                QStringLiteral("file%1%2").arg(i, 6, 10, QLatin1Char('0')).arg(endings[i % std::size(endings)]);
            std::ofstream(QDir(made->path()).filePath(name).toStdString());
        }
        return made;
    }();
    return folder->path();
}

// Listing, sorting and inserting: what the person waits for after opening the folder.
void BM_FileListFillsFromABigFolder(benchmark::State& state) {
    const QString folder = BigFolder();
    runbolt::FileListBox list;
    list.resize(145, 89);
    for (auto _ : state) {
        list.SetDirectory(folder);
        benchmark::DoNotOptimize(list.count());
        list.SetDirectory(QString());
    }
    state.counters["files"] = static_cast<double>(kFiles);
}
BENCHMARK(BM_FileListFillsFromABigFolder)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Filling and then drawing the first screenful, as the shown window does.
void BM_FileListFillsAndPaints(benchmark::State& state) {
    const QString folder = BigFolder();
    runbolt::FileListBox list;
    list.resize(145, 89);
    list.show();
    for (auto _ : state) {
        list.SetDirectory(folder);
        benchmark::DoNotOptimize(list.grab());
        list.SetDirectory(QString());
    }
}
BENCHMARK(BM_FileListFillsAndPaints)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
