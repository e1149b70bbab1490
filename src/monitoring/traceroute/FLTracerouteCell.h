#pragma once

#include "kit/tables/CellDelegate.h"

namespace fenlock {

/// Draws a hop's probes as a row of lights: green for an answer, red for none.
class FLTracerouteCell : public CellDelegate {
public:
    static constexpr qreal lightSide = 11;
    static constexpr qreal lightDistance = 13;
    static constexpr qreal firstLightInset = 4;

    using CellDelegate::CellDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /// Where each mark's light goes in `cell`, and its picture.
    static std::vector<std::pair<QRectF, QString>> lights(const QString& marks, const QRectF& cell);
};

} // namespace fenlock
