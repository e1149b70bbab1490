#pragma once

#include <QWidget>

// The steps of a drag with the left button, for hand-made controls. Points are in the widget's own coordinates.

namespace fenlock::test {

void pressAt(QWidget& widget, QPointF point);
void dragTo(QWidget& widget, QPointF point);
void releaseAt(QWidget& widget, QPointF point);
void clickAt(QWidget& widget, QPointF point);

/// Moves the pointer with no button down.
void hoverAt(QWidget& widget, QPointF point);

} // namespace fenlock::test
