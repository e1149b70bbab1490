/*
 * Keeps the lock and the zoom of a pane and hands menu actions to the hooks that a subclass
 * overrides.
 */
#include "panes/FLTabViewController.h"

#include <QWidget>

namespace fenlock {

void FLTabViewController::setLocked(bool locked)
{
    // Stored first, so the hooks already see the new state through locked().
    locked_ = locked;
    if (locked)
        lockTabView();
    else
        unlockTabView();
}

void FLTabViewController::perform(StandardAction action)
{
    switch (action) {
    case StandardAction::Copy:
        return copy();
    case StandardAction::SelectAll:
        return selectAll();
    case StandardAction::Print:
        return print();
    }
}

void FLTabViewController::zoomUnZoom()
{
    isZoomed_ = !isZoomed_;
    for (QWidget* widget : zoomedOver_)
        widget->setHidden(isZoomed_);
}

void FLTabViewController::resetZoom()
{
    // zoomUnZoom toggles, so without this test an unzoomed pane would lose its controls.
    if (isZoomed_)
        zoomUnZoom();
}

} // namespace fenlock
