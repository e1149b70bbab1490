/*
 * Turns shown rows into cells, identities and copied text. Each goes through `recordAt`, which
 * maps a row by `order` to a position in `records`, so `order` must hold only valid positions
 * whenever a row is asked for.
 */
#include "monitoring/history/IPLogModel.h"

#include "monitoring/history/sorting/IPLogOrder.h"

namespace fenlock {

// The identifiers must be those that `ipLogCellText` compares with: any other gives an empty
// column.
IPLogModel::IPLogModel()
    : TableModel({
          {.identifier = "from", .title = text("From", "Monitoring"), .width = 170},
          {.identifier = "to", .title = text("To", "Monitoring"), .width = 170},
          {.identifier = "interface", .title = text("Interface", "Monitoring"), .width = 90},
          {.identifier = "address", .title = text("Address", "Monitoring"), .width = 130, .grows = true},
          {.identifier = "mask", .title = text("Mask", "Monitoring"), .width = 130, .grows = true},
      })
{
}

Cell IPLogModel::cell(int row, const TableColumn& column) const
{
    return {ipLogCellText(recordAt(row), column.identifier, dateFormat)};
}

QString IPLogModel::identity(int row) const
{
    // Equal records are one row to the selection: all five fields tell them apart.
    const FLIPLogRecord& record = recordAt(row);
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(record.from)
        .arg(record.to)
        .arg(record.interface.toString())
        .arg(record.address)
        .arg(record.mask);
}

// Lines follow the order of `rows`, and cover all five fields whatever the columns look like.
QString IPLogModel::textOfRows(const QList<int>& rows) const
{
    std::vector<FLIPLogRecord> chosen;
    for (const int row : rows)
        chosen.push_back(recordAt(row));
    return ipLogText(chosen, dateFormat);
}

} // namespace fenlock
