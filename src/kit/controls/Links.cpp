/*
 * Passes links to the platform, and turns an unmodified Return or Enter into a click on the
 * focused link control.
 */
#include "kit/controls/Links.h"

#include "platform/Desktop.h"
#include "platform/SystemLog.h"

#include <QKeyEvent>

namespace fenlock {

void openLink(const QUrl& link)
{
    if (const Result<> opened = openUrl(link); !opened)
        systemLog(opened.error().message);
}

void LinkControl::keyPressEvent(QKeyEvent* event)
{
    const bool opens = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!opens)
        return FLControl::keyPressEvent(event);
    // A held key repeats; without this test one long press would click many times.
    if (!event->isAutoRepeat())
        click();
}

} // namespace fenlock
