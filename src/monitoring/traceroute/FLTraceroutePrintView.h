#pragma once

#include "kit/printing/TATablePrintView.h"
#include "monitoring/traceroute/hops/TracerouteHop.h"

namespace fenlock {

/// Prints the hops of a trace, with the probes' lights.
class FLTraceroutePrintView : public TATablePrintView {
public:
    FLTraceroutePrintView(const std::vector<TableColumn>& columns, std::vector<TracerouteHop> hops);

protected:
    Cell cell(int record, const TableColumn& column) const override;
    void drawCell(QPainter& painter, int record, const TableColumn& column, const QRectF& rect) const override;
    qreal titleOffset(const TableColumn& column) const override { return column.identifier == "hop" ? 7.0 : 0.0; }
    /// Each later cell begins half a point nearer its column's start.
    qreal cellShift(size_t position) const override { return 0.5 * qreal(position + 1); }

private:
    std::vector<TracerouteHop> valueArray_;
};

} // namespace fenlock
