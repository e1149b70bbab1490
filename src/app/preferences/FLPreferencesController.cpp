#include "app/preferences/FLPreferencesController.h"

#include "app/preferences/FLInterfacePanelController.h"
#include "app/preferences/FLLogPanelController.h"
#include "app/preferences/FLModemPanelController.h"
#include "app/preferences/FLTrafficPanelController.h"
#include "monitoring/whois/FLWhoisPanelController.h"

namespace fenlock {

FLPreferencesController::FLPreferencesController(PaneContext& context)
    : TAPreferencesController(context.defaults, {430, 71})
{
    addPanelController(std::make_unique<FLInterfacePanelController>());
    addPanelController(std::make_unique<FLModemPanelController>());
    addPanelController(std::make_unique<FLLogPanelController>(context));
    addPanelController(std::make_unique<FLTrafficPanelController>(context));
    addPanelController(std::make_unique<FLWhoisPanelController>(context.defaults));
}

void FLPreferencesController::close()
{
    if (window())
        window()->close();
}

QString FLPreferencesController::windowTitle() const
{
    return text("Fenlock Preferences", "Preferences");
}

} // namespace fenlock
