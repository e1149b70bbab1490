#pragma once

#include "kit/look/Colors.h"
#include "kit/look/Metrics.h"

#include <QPainter>

// The few shapes that the style and the hand-painted widgets are made of. Each leaves the painter as it found it.

namespace fenlock {

/// A rounded box that fills `rect`, with its edge inside it.
void drawBox(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
             const QColor& edge = Qt::transparent, qreal edgeWidth = 1);

void drawCard(QPainter& painter, const QRectF& rect, const Colors& colors);

/// The sign of the keyboard focus, along the inside of `rect`.
void drawFocusRing(QPainter& painter, const QRectF& rect, const Colors& colors, qreal radius = metrics::controlRadius);

void drawChevron(QPainter& painter, const QPointF& center, Qt::ArrowType direction, const QColor& color,
                 qreal halfWidth = 4);

void drawTick(QPainter& painter, const QPointF& center, const QColor& color);

/// A square of that size in the middle of `rect`.
QRectF centeredSquare(const QRectF& rect, qreal side);

} // namespace fenlock
