// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the Create Group window: showing a big folder, warm and with the caches dropped, and saving a big group.
#include "BenchWindow.h"
#include "forms/sel.h"
#include "forms/widgets/FileListBox.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <unistd.h>

using namespace runbolt;
using namespace runbolt::bench;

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

// Whether the kernel's caches can be dropped here (root, and /proc/sys writable); each drop is then done.
bool DropCaches() {
    ::sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    drop.flush();
    return static_cast<bool>(drop);
}

// The window made at start-up, hidden, in the folder the program started in; then each round the person opens it
// (Add Group), which reads the folder and draws the lists, and goes back to the Groups window.
void ShowWindowRounds(benchmark::State& state, bool dropCaches) {
    const QString folder = BigFolder();
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder);
    BenchServices window;
    QWidget other; // the Groups window, where the person comes from
    window.activation.Track(&other, [] {});
    TForm1 form(window.services);
    auto* files = form.findChild<FileListBox*>(QStringLiteral("FileListBox1"));
    PaintCounter painted(files->viewport());
    for (auto _ : state) {
        state.PauseTiming();
        window.activation.WindowActivated(&other);
        if (dropCaches && !DropCaches()) {
            state.SkipWithError("the caches cannot be dropped here (needs root and a writable /proc/sys)");
            break;
        }
        const int seen = painted.paints;
        state.ResumeTiming();
        form.show();
        window.activation.WindowActivated(&form);
        painted.WaitForPaintAfter(seen);
        state.PauseTiming();
        if (files->count() == 0)
            state.SkipWithError("the file list was not filled");
        form.hide();
        state.ResumeTiming();
    }
    QDir::setCurrent(before);
    state.counters["files"] = static_cast<double>(kFiles);
}

void BM_CreateGroupShowsABigFolder(benchmark::State& state) {
    ShowWindowRounds(state, false);
}
BENCHMARK(BM_CreateGroupShowsABigFolder)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Caches dropped before each round: a folder not read since the machine started, as after a reboot.
void BM_CreateGroupShowsABigFolderCold(benchmark::State& state) {
    ShowWindowRounds(state, true);
}
BENCHMARK(BM_CreateGroupShowsABigFolderCold)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Save with 1,000 entries in the memo, answered Yes, into a store that grows round by round.
void BM_CreateGroupSave(benchmark::State& state) {
    const auto entries = static_cast<int>(state.range(0));
    BenchServices window;
    TForm1 form(window.services);
    auto* name = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int e = 1; e <= entries; ++e)
            form.AppendLine(QStringLiteral("c:\\program files\\suite %1\\tool%2.exe").arg(round).arg(e));
        name->setText(QStringLiteral("Saved group %1").arg(round++));
        window.dialogs.confirmations.push_back(Answer::Yes);
        window.dialogs.shown.clear();
        state.ResumeTiming();
        form.SaveClick();
        state.PauseTiming();
        if (window.dialogs.shown.empty() || !window.dialogs.shown.back().text.endsWith(QStringLiteral("sucsseful")))
            state.SkipWithError("the group was not saved");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_CreateGroupSave)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
