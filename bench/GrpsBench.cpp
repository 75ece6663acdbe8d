// Speed of the Groups window's heavy paths: reloading a long group list and showing a long group.
#include "BenchData.h"
#include "BenchWindow.h"
#include "Grps.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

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
        // Selecting the group is what runs ShowValues; clearing first makes each selection a change.
        selection->clearSelection();
        selection->select(group, QItemSelectionModel::ClearAndSelect);
    }
    if (details->blockCount() != entries)
        state.SkipWithError("the group's entries were not all shown");
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_ShowValues)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
