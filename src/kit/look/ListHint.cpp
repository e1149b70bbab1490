/*
 * Writes wrapped, centred text in the list's placeholder colour, inset from the viewport by the
 * window margin on each side, and puts the painter's pen back afterwards.
 */
#include "kit/look/ListHint.h"

#include "kit/look/Metrics.h"

#include <QAbstractScrollArea>
#include <QPainter>

namespace fenlock {

void drawListHint(QPainter& painter, const QAbstractScrollArea& list, const QString& hint)
{
    painter.save();
    painter.setPen(list.palette().color(QPalette::PlaceholderText));
    painter.drawText(list.viewport()->rect() - (QMargins() + metrics::windowMargin), Qt::AlignCenter | Qt::TextWordWrap,
                     hint);
    painter.restore();
}

} // namespace fenlock
