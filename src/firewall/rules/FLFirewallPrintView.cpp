#include "firewall/rules/FLFirewallPrintView.h"

#include "kit/look/Fonts.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace fenlock {
namespace {

constexpr int ruleFontSize = 12;
constexpr qreal arrowLength = 15;
constexpr qreal pictureSide = 16;
/// Room beside the widest text of a column, so that the next column does not touch it.
constexpr qreal nameSlack = 2;
constexpr qreal numberInset = 6;
constexpr qreal pictureSlack = 4;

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
          rules, withPrintedMinimums(rules, columns), {.headerHeight = 17, .lineHeight = 19, .intercellWidth = 3},
          {.shrinkToFit = true, .sharingColumns = {"Name", "Source", "Destination", "Service"}, .share = 0.25})
{
}

std::vector<TableColumn> FLFirewallPrintView::withPrintedMinimums(const RuleTable& rules,
                                                                  std::vector<TableColumn> columns)
{
    // A rule's name is what the reader looks for: on a page that lacks width, the pictures' columns give up what
    // their titles do not need, and the name keeps what its longest one needs.
    const QFontMetricsF titles(printFont());
    const QFontMetricsF names(emphasized(printFont(ruleFontSize)));
    const auto widest = [&](const TableColumn& column) {
        qreal width = 0;
        for (int row = 0; row < rules.numberOfRows(); ++row)
            width = std::max(width, names.horizontalAdvance(rules.cell(row, column).text));
        return width;
    };
    for (TableColumn& column : columns) {
        qreal least = column.minWidth;
        if (column.identifier == "Name")
            least = widest(column) + nameSlack;
        else if (column.identifier == "Number")
            least = std::max(titles.horizontalAdvance(column.title), widest(column)) + numberInset;
        else if (column.kind == TableColumn::Picture)
            least = std::max(titles.horizontalAdvance(column.title), pictureSide) + pictureSlack;
        column.minWidth = std::min(column.width, int(std::ceil(least)));
    }
    return columns;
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
        drawText(painter, textArea(rect, column.alignment), shown.text, column.alignment);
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
