#pragma once

#include "kit/look/Geometry.h"

#include <QSizeF>

namespace fenlock {

// The world picture is linear in both directions: longitude -180 at the left edge to +180 at the right, latitude
// -90 at the bottom to +90 at the top. Nothing is clamped: a place outside those ranges lies outside the map.

/// Where a place lies on a map of `size`, in the map's own coordinates.
inline QPointF mapPoint(float longitude, float latitude, const QSizeF& size)
{
    const float x = float(size.width()) * (longitude + 180.0F) / 360.0F;
    const float y = float(size.height()) * (latitude + 90.0F) / 180.0F;
    return fromBottomUp(QPointF(x, y), size.height());
}

/// The longitude (x) and latitude (y) of a point of a map of `size`.
inline QPointF mapCoordinates(const QPointF& point, const QSizeF& size)
{
    const QPointF upwards = fromBottomUp(point, size.height());
    return {(upwards.x() / (size.width() / 2) - 1) * 180, (upwards.y() / (size.height() / 2) - 1) * 90};
}

} // namespace fenlock
