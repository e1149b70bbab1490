/*
 * Draws the hint on the viewport while the root index has no rows, with a painter that ends before
 * QTreeView paints there.
 */
#include "kit/prompts/FolderView.h"

#include "kit/look/ListHint.h"

#include <QPainter>

namespace fenlock {

void FolderView::setHint(const QString& hint)
{
    if (std::exchange(hint_, hint) != hint)
        viewport()->update();
}

void FolderView::paintEvent(QPaintEvent* event)
{
    if (!hint_.isEmpty() && model() && model()->rowCount(rootIndex()) == 0) {
        QPainter painter(viewport());
        drawListHint(painter, *this, hint_);
    }
    QTreeView::paintEvent(event);
}

} // namespace fenlock
