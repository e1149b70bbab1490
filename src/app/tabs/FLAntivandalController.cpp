/*
 * Builds the five panes of the tab and keeps pointers to the two host lists, which the accessors
 * in the header hand to other tabs.
 */
#include "app/tabs/FLAntivandalController.h"

#include "protection/antivandal/FLAlertController.h"
#include "protection/antivandal/FLApplicationListController.h"
#include "protection/antivandal/FLFriendListController.h"
#include "protection/antivandal/FLOptionsController.h"
#include "protection/antivandal/FLStopListController.h"

namespace fenlock {

void FLAntivandalController::createPanes()
{
    addPane<FLOptionsController>(Pane::Options, text("Options", "Antivandal"));
    addPane<FLAlertController>(Pane::Alerts, text("Alerts", "Antivandal"));
    // Set here and nowhere else, so the accessor's result must be checked for null before this has
    // run.
    stopListController_ = addPane<FLStopListController>(Pane::StopList, text("Stop List", "Antivandal"));
    friendListController_ = addPane<FLFriendListController>(Pane::TrustedGroup, text("Trusted Group", "Antivandal"));
    addPane<FLApplicationListController>(Pane::Applications, text("Applications", "Antivandal"));
}

} // namespace fenlock
