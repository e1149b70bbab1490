/*
 * Centres the box when it is shown, when its own layout requests an update, and when its parent is
 * resized. The parent's resize arrives through an event filter that is installed on showing. If a
 * layout manages the box, only its alignment there is set; otherwise the box is moved directly.
 */
#include "kit/controls/TACenteredBox.h"
#include "kit/look/Geometry.h"

#include <QEvent>
#include <QLayout>

namespace fenlock {

void TACenteredBox::centerInSuperview()
{
    if (!parentWidget() || (!centeredHorizontally_ && !centeredVertically_))
        return;

    if (QLayout* manager = managingLayout()) {
        Qt::Alignment alignment;
        alignment.setFlag(Qt::AlignHCenter, centeredHorizontally_).setFlag(Qt::AlignVCenter, centeredVertically_);
        // Setting an alignment invalidates the layout, which can bring another LayoutRequest;
        // setting it only on a change keeps this from repeating endlessly.
        if (manager->itemAt(manager->indexOf(this))->alignment() != alignment)
            manager->setAlignment(this, alignment);
        return;
    }

    if (layout())
        adjustSize();
    // Half the spare room, truncated, lies left of the box and below it: an odd point goes to the right and the top.
    const QSize spare = parentWidget()->size() - size();
    // A 100 x 50 box in a 201 x 101 parent has 101 x 51 to spare: 50 points go to its left and 25
    // below it, which leaves 51 and 26.
    const QRect fromBottom(spare.width() / 2, spare.height() / 2, width(), height());
    move(centeredHorizontally_ ? fromBottom.x() : x(),
         centeredVertically_ ? fromBottomUp(fromBottom, parentWidget()->height()).y() : y());
}

QLayout* TACenteredBox::managingLayout() const
{
    // The search is recursive, so it also finds a layout nested in the parent's own.
    for (QLayout* candidate : parentWidget()->findChildren<QLayout*>()) {
        if (candidate->indexOf(this) >= 0)
            return candidate;
    }
    return nullptr;
}

bool TACenteredBox::event(QEvent* event)
{
    // Qt keeps a filter installed twice only once, so repeated showing is harmless, and a box
    // moved to another parent watches that one when next shown.
    if (event->type() == QEvent::Show && parentWidget())
        parentWidget()->installEventFilter(this);
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        centerInSuperview();
    return QWidget::event(event);
}

bool TACenteredBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        centerInSuperview();
    // The parent must still handle its own events, so none is held back.
    return false;
}

} // namespace fenlock
