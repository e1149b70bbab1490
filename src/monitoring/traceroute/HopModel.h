#pragma once

#include "kit/tables/TableModel.h"
#include "monitoring/traceroute/hops/TracerouteHop.h"

#include <functional>

namespace fenlock {

/// What a column shows of the hop at `row` of `hops`, on the screen and on paper.
Cell hopCell(const std::vector<TracerouteHop>& hops, int row, const TableColumn& column);

/// The hops of the last trace: number, address, name, mean time and a light for each probe.
class HopModel : public TableModel {
public:
    /// `canDrag` tells whether rows may be dragged out now.
    explicit HopModel(std::function<bool()> canDrag);

    std::vector<TracerouteHop> hops;

    int numberOfRows() const override { return int(hops.size()); }
    Cell cell(int row, const TableColumn& column) const override { return hopCell(hops, row, column); }
    QString textOfRows(const QList<int>& rows) const override;
    bool shouldDragRows(const QList<int>&) const override { return canDrag_(); }
    bool shouldSelectRow(int) const override { return true; }

private:
    std::function<bool()> canDrag_;
};

} // namespace fenlock
