#pragma once

#include <QString>

class QAbstractScrollArea;
class QPainter;

namespace fenlock {

/// The line that a list shows in the middle of its viewport in place of rows: why it has none, or what would be there.
void drawListHint(QPainter& painter, const QAbstractScrollArea& list, const QString& hint);

} // namespace fenlock
