/*
 * Announces a beep to the application object as an event whose type is registered on first use.
 */
#include "kit/forms/Beep.h"

#include <QApplication>

namespace fenlock {

void beep()
{
    QEvent event(beepEventType());
    if (!QCoreApplication::sendEvent(qApp, &event))
        QApplication::beep();
}

QEvent::Type beepEventType()
{
    // Static, because each registration would return another type.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace fenlock
