/*
 * Draws the basic shapes with antialiasing, each between a save and a restore of the painter.
 * Cards and focus rings are boxes with preset colours and widths, while chevrons and ticks are
 * round-capped polylines placed around a centre point.
 */
#include "kit/look/Shapes.h"

namespace fenlock {
namespace {

void drawMark(QPainter& painter, const QPolygonF& points, const QColor& color, qreal width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
    painter.restore();
}

} // namespace

void drawBox(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill, const QColor& edge,
             qreal edgeWidth)
{
    // A pen straddles its path, so the path moves in by half the edge. An edge of 2 on a radius of
    // 6 gives an inset of 1 and a path radius of 5, which keeps the outer corner at 6. Without an
    // edge the fill reaches the rectangle itself.
    const qreal inset = edge.alpha() ? edgeWidth / 2 : 0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge.alpha() ? QPen(edge, edgeWidth) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius - inset, radius - inset);
    painter.restore();
}

void drawCard(QPainter& painter, const QRectF& rect, const Colors& colors)
{
    drawBox(painter, rect, metrics::cardRadius, colors.card, colors.separator);
}

void drawFocusRing(QPainter& painter, const QRectF& rect, const Colors& colors, qreal radius)
{
    drawBox(painter, rect, radius, Qt::transparent, colors.accent, 2);
}

void drawChevron(QPainter& painter, const QPointF& center, Qt::ArrowType direction, const QColor& color,
                 qreal halfWidth)
{
    const bool vertical = direction == Qt::UpArrow || direction == Qt::DownArrow;
    // The sign of the depth picks the direction. Pointing down with a half width of 4, the points
    // are (-4, -2), (0, 2) and (4, -2) from the centre.
    const qreal depth = direction == Qt::DownArrow || direction == Qt::RightArrow ? halfWidth / 2 : -halfWidth / 2;
    const QPointF tip = vertical ? QPointF(0, depth) : QPointF(depth, 0);
    const QPointF side = vertical ? QPointF(halfWidth, 0) : QPointF(0, halfWidth);
    drawMark(painter, QPolygonF({center - tip - side, center + tip, center - tip + side}), color, 1.5);
}

void drawTick(QPainter& painter, const QPointF& center, const QColor& color)
{
    drawMark(painter, QPolygonF({{-3.7, 0.2}, {-1.2, 2.8}, {3.7, -2.8}}).translated(center), color, 1.8);
}

QRectF centeredSquare(const QRectF& rect, qreal side)
{
    // Only the offset is rounded, so a rectangle on whole pixels yields a square on whole pixels:
    // 16 in a width of 25 starts at 5.
    return {rect.x() + qRound((rect.width() - side) / 2), rect.y() + qRound((rect.height() - side) / 2), side, side};
}

} // namespace fenlock
