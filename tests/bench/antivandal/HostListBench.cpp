// Fetching, sorting and showing the longest stop list should take under 0.5 s, and the refresh of every second should
// cost as much for it as for a short one: only the rows on the screen are asked for again.

#include "protection/antivandal/FLStopListController.h"

#include "panes/FLTabController.h"
#include "platform/Clock.h"
#include "support/panes/RecordingNavigator.h"
#include "support/standin/Standin.h"
#include "support/widgets/Driving.h"

#include <benchmark/benchmark.h>

namespace fenlock {
namespace {

using namespace test;

/// Distinct hosts in no order, a third of them dated.
struct FullStopList {
    explicit FullStopList(int count)
    {
        const qint32 now = qint32(currentTime());
        FLStopList list;
        for (int index = 0; index < count; ++index) {
            const quint32 address = 0x0A000000 + quint32(index) * 40503 % 65536;
            list.items.add({.address = address,
                            .endDate = index % 3 == 0 ? now + 86400 + index : permanentHost,
                            .dateAdded = now,
                            .reason = index % 2 == 0 ? 0x406u : 0xC00u,
                            .comment = "Blocked by the benchmark"});
        }
        standin.client().FLMPSetStopList(list);
        standin.sync();
        context.load();
    }

    FLTableView& table() { return find<FLTableView>(pane.view(), "IBarray_"); }

    Standin standin;
    RecordingNavigator navigator;
    PaneContext context{navigator};
    FLStopListController pane{context};
};

void fetchSortAndShow(benchmark::State& state)
{
    FullStopList full(int(state.range()));
    full.pane.view().resize(smallestPaneSize);
    showWindow(full.pane.view());
    for (auto _ : state) {
        full.context.records.MPGetStopList();
        full.pane.sortArray();
        benchmark::DoNotOptimize(full.pane.view().grab());
    }
    if (full.table().tableModel()->numberOfRows() != state.range())
        state.SkipWithError("The list was not fetched whole");
}
BENCHMARK(fetchSortAndShow)->Arg(65535)->Unit(benchmark::kMillisecond)->UseRealTime();

void refreshEverySecond(benchmark::State& state)
{
    FullStopList full(int(state.range()));
    full.pane.view().resize(smallestPaneSize);
    showWindow(full.pane.view());
    full.table().selectRow(0);
    for (auto _ : state) {
        full.table().tableModel()->refresh();
        benchmark::DoNotOptimize(full.pane.view().grab());
    }
}
BENCHMARK(refreshEverySecond)->Arg(100)->Arg(65535)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace fenlock
