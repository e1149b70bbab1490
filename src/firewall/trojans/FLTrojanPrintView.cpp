/*
 * Prints the trojans through trojanCell, the function that also fills the table on screen, so that
 * a change of a cell's text reaches both.
 */
#include "firewall/trojans/FLTrojanPrintView.h"

#include "firewall/trojans/TrojanTable.h"

namespace fenlock {
namespace {

constexpr qreal protocolTitleOffset = 14;

} // namespace

// The number of records is taken from `trojans` before the vector is moved into array_, since a
// base class is initialized ahead of the members. After that the view depends on neither the table
// model nor the record cache.
FLTrojanPrintView::FLTrojanPrintView(const std::vector<TableColumn>& columns, std::vector<TrojanDescription> trojans,
                                     std::optional<FLTrojanDerby> derby)
    : TATablePrintView(columns,
                       {.headerHeight = 19, .lineHeight = 16, .intercellWidth = 3, .recordNumber = int(trojans.size())},
                       {.sharingColumns = {"name"}, .share = 0.5}),
      array_(std::move(trojans)),
      derby_(std::move(derby))
{
}

Cell FLTrojanPrintView::cell(int record, const TableColumn& column) const
{
    Cell shown = trojanCell(array_[size_t(record)], derby_ ? &*derby_ : nullptr, column.identifier);
    // A trojan without a switch prints an empty box, as one that is off.
    if (column.identifier == "status" && !shown.checked)
        shown.checked = false;
    return shown;
}

qreal FLTrojanPrintView::titleOffset(const TableColumn& column) const
{
    return column.identifier == "tcp" || column.identifier == "udp" ? protocolTitleOffset : 0;
}

} // namespace fenlock
