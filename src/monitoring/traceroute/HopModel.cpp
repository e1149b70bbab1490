#include "monitoring/traceroute/HopModel.h"

#include "platform/Text.h"

namespace fenlock {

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
    const TracerouteHop& hop = hops[size_t(row)];
    if (column.identifier == "hop")
        return {QString::number(row + 1)};
    if (column.identifier == "address")
        return {hop.ipAddress.value_or(QString())};
    if (column.identifier == "name")
        return {hop.hostName.value_or(QString())};
    if (column.identifier == "time")
        return {hop.meanTime ? formatMeanTime(*hop.meanTime) : QString()};
    return {hop.probingSuccess};
}

QString HopModel::textOfRows(const QList<int>& rows) const
{
    return tracerouteCopyText(hops, std::vector<int>(rows.begin(), rows.end()));
}

} // namespace fenlock
