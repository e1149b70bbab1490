/*
 * Draws one row per pane name, from the top down, with a picture and a text colour that depend on
 * how the row's index compares with the current one. Adding a name changes the size hint, while
 * moving the current index only repaints.
 */
#include "panes/assistant/AKListView.h"

#include "kit/look/Colors.h"
#include "kit/look/Fonts.h"
#include "kit/look/Metrics.h"
#include "kit/look/Pictures.h"

#include <QPainter>

namespace fenlock {

void AKListView::addPaneName(const QString& name)
{
    names_ << name;
    updateGeometry();
}

void AKListView::setCurrentPaneIndex(int index)
{
    currentPaneIndex_ = index;
    update();
}

int AKListView::rowHeight() const
{
    return qMax(metrics::controlHeight, fontMetrics().height());
}

QSize AKListView::sizeHint() const
{
    // Measured in the emphasized font, which the current row uses, so that a name still fits when
    // its turn comes.
    const QFontMetrics widest(emphasized(font()));
    int width = 0;
    for (const QString& name : names_)
        width = qMax(width, widest.horizontalAdvance(name));
    return {metrics::indent + width + metrics::spacing, int(names_.size()) * rowHeight()};
}

void AKListView::paintEvent(QPaintEvent*)
{
    const Colors colors(palette());
    QPainter painter(this);
    for (int index = 0; index < names_.size(); ++index) {
        const QRect row(0, index * rowHeight(), width(), rowHeight());
        const bool current = index == currentPaneIndex_;
        // With index 2 current, rows 0 and 1 are passed, and those from 3 on are still to come.
        const bool passed = index < currentPaneIndex_;
        drawPicture(painter,
                    current  ? "selected"
                    : passed ? "unselected"
                             : "unprocessed",
                    QRect(row.topLeft(), QSize(metrics::smallPicture, row.height())));
        painter.setFont(current ? emphasized(font()) : font());
        painter.setPen(current || passed ? colors.text : colors.secondaryText);
        painter.drawText(row.adjusted(metrics::indent, 0, 0, 0), Qt::AlignVCenter, names_[index]);
    }
}

} // namespace fenlock
