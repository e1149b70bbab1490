/*
 * Filters one widget's events and turns its show and hide events into calls, while the widget
 * still gets each event itself.
 */
#include "kit/forms/ShownWatch.h"

#include <QEvent>
#include <QWidget>

namespace fenlock {

ShownWatch::ShownWatch(QWidget& widget, std::function<void()> shown, std::function<void()> hidden)
    : shown_(std::move(shown)), hidden_(std::move(hidden))
{
    widget.installEventFilter(this);
}

bool ShownWatch::eventFilter(QObject*, QEvent* event)
{
    // An empty function is skipped, as calling it would throw.
    if (event->type() == QEvent::Show && shown_)
        shown_();
    else if (event->type() == QEvent::Hide && hidden_)
        hidden_();
    return false;
}

} // namespace fenlock
