/*
 * Feeds the printed table from records of its own, with each cell's text made by the function that
 * also serves the window's cells.
 */
#include "monitoring/history/FLIPLogPrintView.h"

#include "monitoring/history/sorting/IPLogOrder.h"

namespace fenlock {

// The base is built first, so the size is read before the records are moved into `array_`.
FLIPLogPrintView::FLIPLogPrintView(const std::vector<TableColumn>& columns, std::vector<FLIPLogRecord> records,
                                   QString dateFormat)
    : TATablePrintView(columns,
                       {.headerHeight = 19, .lineHeight = 16, .intercellWidth = 3, .recordNumber = int(records.size())},
                       {.shrinkToFit = true, .sharingColumns = {"from", "to"}, .capped = true}),
      array_(std::move(records)),
      dateFormat_(std::move(dateFormat))
{
}

Cell FLIPLogPrintView::cell(int record, const TableColumn& column) const
{
    return {ipLogCellText(array_[size_t(record)], column.identifier, dateFormat_)};
}

} // namespace fenlock
