/*
 * Builds the four monitoring panes, keeps pointers to three of them for calls from elsewhere, and
 * explains in a sheet why a pane was refused.
 */
#include "app/tabs/FLMonitoringController.h"

#include "kit/prompts/Alert.h"
#include "monitoring/network/FLNetworkMonitoringController.h"
#include "monitoring/traceroute/FLTracerouteMonitoringController.h"
#include "monitoring/traffic/FLTrafficMonitoringController.h"
#include "monitoring/whois/FLWhoisMonitoringController.h"

namespace fenlock {

void FLMonitoringController::createPanes()
{
    trafficMonitoringController_ = addPane<FLTrafficMonitoringController>(Pane::Traffic, text("Traffic"));
    addPane<FLNetworkMonitoringController>(Pane::Network, text("Network"));
    whoisMonitoringController_ = addPane<FLWhoisMonitoringController>(Pane::Whois, text("Whois"));
    tracerouteMonitoringController_ = addPane<FLTracerouteMonitoringController>(Pane::Traceroute, text("Traceroute"));
}

void FLMonitoringController::updateTrafficPopUp()
{
    // Before the tab is loaded there is no button to bring up to date, so the call does nothing.
    if (trafficMonitoringController_)
        trafficMonitoringController_->updatePopUpButton();
}

// Only the two tools' panes refuse, when their tool is missing.
void FLMonitoringController::paneWasRefused(Pane pane)
{
    // Any pane but Whois gets the traceroute title, so a third pane that can refuse needs a case
    // of its own.
    showSheet(&tabView(), {.title = text(pane == Pane::Whois ? "whois alert" : "traceroute alert", "Monitoring"),
                           .message = text("BSD explanation", "Monitoring"),
                           .style = Alert::Informational});
}

} // namespace fenlock
