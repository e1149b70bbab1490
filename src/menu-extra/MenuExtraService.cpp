/*
 * Claims a fixed name on the session bus, so a second status menu fails to register, and exports
 * the object through which others can end the event loop.
 */
#include "menu-extra/MenuExtraService.h"

#include <QCoreApplication>
#include <QDBusConnection>

namespace fenlock {

bool MenuExtraService::registerOnBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerService(menuExtraService::name))
        return false;
    // Only slots marked Q_SCRIPTABLE are exported, which here is Quit.
    bus.registerObject(menuExtraService::path, this, QDBusConnection::ExportScriptableSlots);
    return true;
}

void MenuExtraService::unregisterFromBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(menuExtraService::path);
    bus.unregisterService(menuExtraService::name);
}

void MenuExtraService::Quit()
{
    QCoreApplication::quit();
}

} // namespace fenlock
