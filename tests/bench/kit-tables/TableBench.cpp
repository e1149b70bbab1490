/*
 * Times how long a table view of 65,535 rows takes to refresh, or to reload in another order, and
 * settle while rows are selected. Both benchmarks build the table before the timed loop. Their
 * argument is the selection step: 65535 selects row 0 alone, 1 selects every row and 7 every
 * seventh.
 */
#include "kit/tables/Samples.h"
#include "support/widgets/Lists.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace fenlock::test {
namespace {

/// The longest list that a record can hold, with every `step`th row selected.
struct FullTable {
    explicit FullTable(int step)
    {
        QList<int> rows;
        for (int row = 0; row < 65535; ++row) {
            model.names << QString("host%1.example.org").arg(row);
            if (row % step == 0)
                rows << row;
        }
        table.setTableModel(&model);
        table.resize(800, 600);
        showWindow(table);
        table.selectRows(rows);
    }

    // Declared before the view that points to it, so the view is destroyed first.
    NameModel model{{}};
    FLTableView table;
};

void refreshAndPaint(benchmark::State& state)
{
    FullTable full(int(state.range()));
    for (auto _ : state) {
        full.model.refresh();
        settle();
    }
}

void reverseReloadAndPaint(benchmark::State& state)
{
    FullTable full(int(state.range()));
    for (auto _ : state) {
        std::ranges::reverse(full.model.names);
        // The list grows by one name in each pass.
        full.model.names << QString::number(full.model.names.size());
        full.model.reloadData();
        settle();
    }
}

BENCHMARK(refreshAndPaint)->Arg(65535)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(reverseReloadAndPaint)->Arg(65535)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fenlock::test
