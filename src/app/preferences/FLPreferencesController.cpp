#include "app/preferences/FLPreferencesController.h"

#include "app/preferences/FLInterfacePanelController.h"
#include "app/preferences/FLLogPanelController.h"
#include "app/preferences/FLModemPanelController.h"
#include "app/preferences/FLTrafficPanelController.h"
#include "monitoring/whois/FLWhoisPanelController.h"

#include "kit/tables/ListView.h"

#include <QDialog>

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

// Locking takes back what is half done, a server's name being typed or a folder being chosen: a panel that is in
// the middle of an edit would otherwise keep the window open, and editable.
void FLPreferencesController::close()
{
    QWidget* preferences = window();
    if (!preferences)
        return;
    for (ListView* list : preferences->findChildren<ListView*>())
        list->cancelEditing();
    for (QDialog* sheet : preferences->findChildren<QDialog*>())
        sheet->reject();
    preferences->close();
}

QString FLPreferencesController::windowTitle() const
{
    return text("Fenlock Preferences", "Preferences");
}

} // namespace fenlock
