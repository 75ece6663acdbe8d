// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the Groups window's heavy paths: reloading a long group list (alone, and with the paint a person waits
// for) and showing a long group.
#include "BenchData.h"
#include "BenchWindow.h"
#include "forms/Grps.h"
#include "text/GroupOrder.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QPlainTextEdit>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cctype>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace runbolt;
using namespace runbolt::bench;

namespace {

// The window over a temporary store, shown offscreen as the user would see it.
struct Window : BenchServices {
    std::unique_ptr<TForm2> form;

    void Open() {
        form = std::make_unique<TForm2>(services);
        form->show();
    }
    QListView* List() const { return form->findChild<QListView*>(QStringLiteral("ListBox1")); }
};

// Groups of 10 entries, as users keep them.
void BM_GetKeys(benchmark::State& state) {
    Window window;
    const auto groups = static_cast<int>(state.range(0));
    FillGroups(*window.store.hive, groups, 10);
    window.Open();
    for (auto _ : state)
        window.form->GetKeys();
    if (window.List()->model()->rowCount() != groups)
        state.SkipWithError("not every group was listed");
    state.SetItemsProcessed(state.iterations() * groups);
}
BENCHMARK(BM_GetKeys)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What a person waits for when the list is reloaded: GetKeys, then the list painted with the names it shows.
void BM_GetKeysAndPaint(benchmark::State& state) {
    Window window;
    const auto groups = static_cast<int>(state.range(0));
    FillGroups(*window.store.hive, groups, 10);
    window.Open();
    for (auto _ : state) {
        window.form->GetKeys();
        window.List()->viewport()->repaint();
    }
    if (window.List()->model()->rowCount() != groups)
        state.SkipWithError("not every group was listed");
    state.SetItemsProcessed(state.iterations() * groups);
}
BENCHMARK(BM_GetKeysAndPaint)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Selecting one group of many entries, which shows them all.
void BM_ShowValues(benchmark::State& state) {
    Window window;
    const auto entries = static_cast<int>(state.range(0));
    FillGroups(*window.store.hive, 1, entries);
    window.Open();
    window.form->GetKeys();
    QItemSelectionModel* selection = window.List()->selectionModel();
    const QModelIndex group = window.List()->model()->index(0, 0);
    auto* details = window.form->findChild<QPlainTextEdit*>(QStringLiteral("ShowProgs"));
    for (auto _ : state) {
        // Selecting the group is what runs ShowValues; clearing first, untimed, makes each selection a change
        // into an empty box, as the floor's is.
        state.PauseTiming();
        selection->clearSelection();
        state.ResumeTiming();
        selection->select(group, QItemSelectionModel::ClearAndSelect);
    }
    if (details->blockCount() != entries)
        state.SkipWithError("the group's entries were not all shown");
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_ShowValues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor ShowValues is measured against, in the same run: a bare QPlainTextEdit of the Groups window's box, its
// font, size and settings, given the same lines as one text, as the least a program showing them can do.
void BM_ShowValuesFloor(benchmark::State& state) {
    Window window;
    const auto entries = static_cast<int>(state.range(0));
    window.Open();
    auto* shown = window.form->findChild<QPlainTextEdit*>(QStringLiteral("ShowProgs"));
    QPlainTextEdit bare(window.form.get());
    bare.setGeometry(shown->geometry());
    bare.setFont(shown->font());
    bare.setReadOnly(true);
    bare.setUndoRedoEnabled(false);
    bare.document()->setDefaultTextOption(shown->document()->defaultTextOption());
    bare.show();
    QStringList lines;
    for (int e = 0; e < entries; ++e) // the file names the window shows
        lines << QString::fromStdString(EntryPath(0, e)).section(QLatin1Char('\\'), -1);
    const QString text = lines.join(QLatin1Char('\n'));
    for (auto _ : state) {
        state.PauseTiming();
        bare.clear();
        state.ResumeTiming();
        bare.setPlainText(text);
    }
    if (bare.blockCount() != entries)
        state.SkipWithError("the lines were not all shown");
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_ShowValuesFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Names as the store lists them, by their upper-cased text; every hundredth begins with "_", which that order puts
// after the letters and the collation before them, as it does with accented capitals.
std::vector<std::string> NamesInStoreOrder(int count, bool someOutOfPlace) {
    std::vector<std::string> names;
    for (int g = 0; g < count; ++g)
        names.push_back((someOutOfPlace && g % 100 == 0 ? "_tools " : "") + GroupName(g, count));
    const auto folded = [](std::string name) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
        return name;
    };
    std::sort(names.begin(), names.end(),
              [&](const std::string& a, const std::string& b) { return folded(a) < folded(b); });
    return names;
}

// The group list's sort by the user's collation, alone: over names in the store's order, in it but for a few out of
// place, and in no order at all.
void BM_SortGroupNames(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto order = state.range(1);
    std::vector<std::string> names = NamesInStoreOrder(count, order == 1);
    if (order == 2)
        std::shuffle(names.begin(), names.end(), std::mt19937(12345));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> sorting = names;
        state.ResumeTiming();
        SortGroupNames(sorting);
        benchmark::DoNotOptimize(sorting.data());
    }
    state.SetLabel(order == 0 ? "in the store's order" : order == 1 ? "1 in 100 out of place" : "shuffled");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SortGroupNames)->ArgsProduct({{10000, 100000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

} // namespace
