#include "panes/FLTabViewController.h"

#include "kit/tables/ListView.h"
#include "platform/Text.h"

#include <QLabel>
#include <QWidget>

namespace fenlock {

void FLTabViewController::setLocked(bool locked)
{
    locked_ = locked;
    if (locked)
        lockTabView();
    else
        unlockTabView();
}

void FLTabViewController::showReadState(ListView& list, bool read)
{
    list.setUnavailableHint(read ? QString()
                                 : text("This list could not be read from the firewall daemon.", "Fenlock"));
}

void FLTabViewController::showReadState(QLabel& line, bool read)
{
    line.setTextFormat(Qt::PlainText);
    line.setWordWrap(true);
    line.setText(
        text("These settings could not be read from the firewall daemon. They can be changed once they have been read.",
             "Fenlock"));
    line.setVisible(!read);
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
    if (isZoomed_)
        zoomUnZoom();
}

} // namespace fenlock
