/*
 * Turns a hop's marks into a row of light pictures. lights() works out the places without a
 * painter, and paint() draws them.
 */
#include "monitoring/traceroute/FLTracerouteCell.h"

#include "kit/look/Pictures.h"
#include "monitoring/traceroute/hops/TracerouteHop.h"

#include <QPainter>

namespace fenlock {

std::vector<std::pair<QRectF, QString>> FLTracerouteCell::lights(const QString& marks, const QRectF& cell)
{
    std::vector<std::pair<QRectF, QString>> placed;
    // In a cell 17 high, a light 11 high leaves 3 above it; the lights begin 4, 17 and 30 from the
    // left edge.
    QPointF corner(cell.x() + firstLightInset, cell.y() + (cell.height() - lightSide) * 0.5);
    for (const QChar mark : marks) {
        placed.emplace_back(QRectF(corner, QSizeF(lightSide, lightSide)),
                            mark == TracerouteHop::answered ? "GreenLightsuccess" : "RedLightfailed");
        corner.rx() += lightDistance;
    }
    return placed;
}

void FLTracerouteCell::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    // Keeps a long row out of the neighbouring cells.
    painter->setClipRect(option.rect);
    for (const auto& [rect, name] : lights(index.data(Qt::DisplayRole).toString(), option.rect))
        drawPicture(*painter, name, rect);
    painter->restore();
}

} // namespace fenlock
