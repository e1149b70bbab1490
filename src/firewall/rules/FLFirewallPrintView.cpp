#include "firewall/rules/FLFirewallPrintView.h"

#include "kit/look/Fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace fenlock {
namespace {

constexpr int ruleFontSize = 12;
constexpr qreal arrowLength = 15;

/// Pointing right, its tip at (15, 0): a shaft 4 points high and a head 10.
QPainterPath arrow()
{
    QPainterPath path;
    path.addPolygon(QPolygonF({{0, 0}, {0, 2}, {9, 2}, {9, 5}, {15, 0}, {9, -5}, {9, -2}, {0, -2}, {0, 0}}));
    return path;
}

} // namespace

FLFirewallPrintView::FLFirewallPrintView(const RuleTable& rules, const std::vector<TableColumn>& columns)
    : TableModelPrintView(
          rules, columns, {.headerHeight = 17, .lineHeight = 19, .intercellWidth = 3},
          {.shrinkToFit = true, .sharingColumns = {"Name", "Source", "Destination", "Service"}, .share = 0.25})
{
}

void FLFirewallPrintView::drawCell(QPainter& painter, int record, const TableColumn& column, const QRectF& rect) const
{
    const QString& identifier = column.identifier;
    if (identifier == "Number" || identifier == "Name") {
        // The number and the name stand out for an active rule, and step back for an inactive one.
        const Cell shown = cell(record, column);
        const QFont font = printFont(ruleFontSize);
        painter.setFont(shown.emphasis == Cell::Strong ? emphasized(font) : font);
        painter.setPen(shown.emphasis == Cell::Strong ? Qt::black : Qt::gray);
        drawText(painter, rect, shown.text, column.alignment);
    } else if (identifier == "Direction") {
        // Which side this computer is on shows in the source and destination columns.
        const QPointF start(rect.x() + (rect.width() - arrowLength) / 2, rect.center().y());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawPath(arrow().translated(start));
    } else {
        TableModelPrintView::drawCell(painter, record, column, rect);
    }
}

} // namespace fenlock
