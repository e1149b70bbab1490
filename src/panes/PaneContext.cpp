/*
 * Fills the shared records, menus, log wording and interfaces in that order, and ties each daemon
 * observer to its receiver through the distributed notifications.
 */
#include "panes/PaneContext.h"

#include "platform/Notifications.h"

namespace fenlock {

PaneContext::PaneContext(Navigator& navigator) : navigator(navigator) {}

void PaneContext::load()
{
    records.fetchEverything();
    menus.buildMenus();
    logConverter.initAll();
    interfaces.update();
}

void PaneContext::observeDaemon(const char* event, QObject* receiver, std::function<void()> observer)
{
    observeDistributedNotification(frontEnd::notification, event, receiver, std::move(observer));
}

} // namespace fenlock
