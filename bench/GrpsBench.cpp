// Speed of the Groups window's heavy paths: reloading a long group list and showing a long group.
#include "ActivationTracker.h"
#include "ErrorReport.h"
#include "GroupStore.h"
#include "Grps.h"
#include "HelpViewer.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "TempStore.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

using namespace runbolt;
using namespace runbolt::test;

namespace {

// The window over a temporary store, shown offscreen as the user would see it.
struct Window {
    TempStore store;
    test::ScriptedDialogs dialogs;
    ErrorReport errors{dialogs};
    ActivationTracker activation;
    HelpViewer help;
    Services services{*store.hive, dialogs, errors, activation, help};
    std::unique_ptr<TForm2> form;

    void Open() {
        form = std::make_unique<TForm2>(services);
        form->show();
    }
    QListView* List() const { return form->findChild<QListView*>(QStringLiteral("ListBox1")); }
};

void BM_GetKeys(benchmark::State& state) {
    Window window;
    const auto groups = static_cast<int>(state.range(0));
    {
        GroupStore store = window.store.Groups();
        for (int g = 0; g < groups; ++g) {
            // Mixed case, so the ordering without regard to case has work to do.
            const std::string name = (g % 2 ? "group " : "Group ") + std::to_string((g * 7919) % groups);
            store.WriteEntry(name, "1", "c:\\games\\doom.exe");
            store.WriteEntry(name, "2", "c:\\tools\\edit.com");
            store.WriteEntry(name, "Nos", "2");
        }
    }
    window.Open();
    for (auto _ : state)
        window.form->GetKeys();
    if (window.List()->model()->rowCount() != groups)
        state.SkipWithError("not every group was listed");
    state.SetItemsProcessed(state.iterations() * groups);
}
BENCHMARK(BM_GetKeys)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ShowValues(benchmark::State& state) {
    Window window;
    const auto entries = static_cast<int>(state.range(0));
    {
        GroupStore store = window.store.Groups();
        for (int i = 1; i <= entries; ++i)
            store.WriteEntry("Big", std::to_string(i), "c:\\program files\\tools\\tool" + std::to_string(i) + ".exe");
        store.WriteEntry("Big", "Nos", std::to_string(entries));
    }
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
BENCHMARK(BM_ShowValues)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
