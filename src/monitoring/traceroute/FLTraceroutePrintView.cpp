/*
 * Prints the hops as a table laid out by the base class, and changes how three columns are drawn:
 * hop numbers are centred, times are right-aligned and probe results become lights. Cell texts
 * come through the same hopCell as on the screen. A record number is the index of its hop in
 * valueArray_.
 */
#include "monitoring/traceroute/FLTraceroutePrintView.h"

#include "monitoring/traceroute/FLTracerouteCell.h"
#include "monitoring/traceroute/HopModel.h"

#include <QPainter>

namespace fenlock {

// The base is built before valueArray_, so hops.size() is read while the vector still holds the
// hops; the move comes after it.
FLTraceroutePrintView::FLTraceroutePrintView(const std::vector<TableColumn>& columns, std::vector<TracerouteHop> hops)
    : TATablePrintView(columns,
                       {.headerHeight = 19, .lineHeight = 15, .intercellWidth = 4, .recordNumber = int(hops.size())},
                       {.sharingColumns = {"name"}}),
      valueArray_(std::move(hops))
{
}

Cell FLTraceroutePrintView::cell(int record, const TableColumn& column) const
{
    return hopCell(valueArray_, record, column);
}

void FLTraceroutePrintView::drawCell(QPainter& painter, int record, const TableColumn& column, const QRectF& rect) const
{
    if (column.identifier == "hop") {
        drawText(painter, rect, cell(record, column).text, Qt::AlignHCenter);
    } else if (column.identifier == "time") {
        drawText(painter, rect.adjusted(0, 0, -textClearance(column), 0), cell(record, column).text, Qt::AlignRight);
    } else if (column.identifier == "success") {
        // The clip keeps the lights inside their cell, and without the restore it would also cut
        // off what is painted afterwards.
        painter.save();
        painter.setClipRect(rect);
        for (const auto& [light, name] : FLTracerouteCell::lights(valueArray_[size_t(record)].probingSuccess, rect))
            TATablePrintView::drawPicture(painter, light, name, FLTracerouteCell::lightSide);
        painter.restore();
    } else {
        TATablePrintView::drawCell(painter, record, column, rect);
    }
}

} // namespace fenlock
