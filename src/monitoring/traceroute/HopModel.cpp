/*
 * Defines the columns of the hop table and turns hops into text for a cell or for copying. A
 * column's identifier, not its title, is what hopCellText receives and what the print view
 * compares, so an identifier has to change in all of them together.
 */
#include "monitoring/traceroute/HopModel.h"

#include "platform/Text.h"

namespace fenlock {

// No column is sortable: a row number serves directly as an index into `hops`, so rows follow the
// order of that vector.
HopModel::HopModel(std::function<bool()> canDrag)
    : TableModel({
          {.identifier = "hop",
           .title = text("Hop", "Monitoring"),
           .width = 44,
           .alignment = Qt::AlignRight,
           .sortable = false},
          {.identifier = "address", .title = text("IP Address", "Monitoring"), .width = 130, .sortable = false},
          {.identifier = "name",
           .title = text("Host Name", "Monitoring"),
           .width = 300,
           .grows = true,
           .sortable = false},
          {.identifier = "time",
           .title = text("Time (ms)", "Monitoring"),
           .width = 90,
           .alignment = Qt::AlignRight,
           .sortable = false},
          {.identifier = "success", .title = text("Probes", "Monitoring"), .width = 90, .sortable = false},
      }),
      canDrag_(std::move(canDrag))
{
}

Cell hopCell(const std::vector<TracerouteHop>& hops, int row, const TableColumn& column)
{
    // `row` must be from 0 to hops.size() - 1, as the index is not checked.
    return {hopCellText(hops[size_t(row)], row, column.identifier)};
}

QString HopModel::textOfRows(const QList<int>& rows) const
{
    return tracerouteCopyText(hops, std::vector<int>(rows.begin(), rows.end()));
}

} // namespace fenlock
