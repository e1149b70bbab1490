#pragma once

#include <QRectF>
#include <QString>

#include <optional>

namespace fenlock {

/// Converts between geometry measured upwards from the bottom edge of an area `height` high and Qt's, which is
/// measured downwards from its top. The conversion is its own inverse.
inline QPointF fromBottomUp(const QPointF& point, qreal height)
{
    return {point.x(), height - point.y()};
}

inline QRectF fromBottomUp(const QRectF& rect, qreal height)
{
    return {rect.x(), height - rect.y() - rect.height(), rect.width(), rect.height()};
}

inline QRect fromBottomUp(const QRect& rect, int height)
{
    return fromBottomUp(QRectF(rect), height).toRect();
}

/// The form in which window frames are saved: "{{x, y}, {width, height}}".
QString stringFromRect(const QRect& rect);

/// None for a text of another form, and for an empty rectangle. Fractions are rounded.
std::optional<QRect> rectFromString(const QString& string);

} // namespace fenlock
