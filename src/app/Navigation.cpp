/*
 * Leads the user between tabs, panes and windows. Requests for a pane first pass through
 * showTabViewNumber, which makes the tab if need be and records it as active, and then select the
 * pane in it. Additions to the stop and friend lists leave the active tab alone and only make sure
 * that the tab owning the lists is made.
 */
#include "app/MainWindowController.h"

#include "monitoring/traceroute/FLTracerouteMonitoringController.h"
#include "monitoring/whois/FLWhoisMonitoringController.h"
#include "protection/antivandal/FLFriendListController.h"
#include "protection/antivandal/FLStopListController.h"

namespace fenlock {

// The order is fixed by controllerOf, which computes an index into this array: the overview first,
// then the others by ascending tab number.
std::array<FLTabController*, 6> MainWindowController::tabControllers()
{
    return {&overview_, &firewall_, &antivandal_, &filters_, &monitoring_, &renewick_};
}

FLTabController& MainWindowController::controllerOf(Tab tab)
{
    // Overview has the highest tab number but the first slot, so the others move up by one: tab 0
    // finds slot 1, the firewall.
    return *tabControllers()[tab == Tab::Overview ? 0 : size_t(tab) + 1];
}

void MainWindowController::showTabViewNumber(Tab tab)
{
    // A number outside the range becomes Firewall here, before controllerOf could index past the
    // array.
    if (tab < Tab::Firewall || tab > Tab::Overview)
        tab = Tab::Firewall;
    FLTabController& controller = controllerOf(tab);
    // Records the new tab and compares it with the previous one in one step. A click on the tab
    // already shown ends here, without loading it or placing its view again.
    if (std::exchange(activeTabController_, &controller) == &controller)
        return;
    // Comes before tabView, so that the window is given the view of a tab that has been made.
    controller.loadTab();
    IBwindow_.showTabView(tab, controller.tabView());
    frame_.setResizable(tab < Tab::Updates);
}

void MainWindowController::showPane(Pane pane)
{
    showTabViewNumber(tabOf(pane));
    // The pointer cannot be null here, as showTabViewNumber has just set it.
    activeTabController_->selectPane(pane);
}

// The pane is given the host only when it can be shown: without its tool it is refused with a sheet.
void MainWindowController::whiz(const QString& host)
{
    showTabViewNumber(Tab::Monitoring);
    if (monitoring_.selectPane(Pane::Whois))
        monitoring_.whoisMonitoringController()->whois(host);
}

void MainWindowController::where(const QString& host)
{
    showTabViewNumber(Tab::Monitoring);
    if (monitoring_.selectPane(Pane::Traceroute))
        monitoring_.tracerouteMonitoringController()->where(host);
}

bool MainWindowController::whoisStatus() const
{
    // The pointer may be null, for instance while the pane is not made; the status is then false.
    const FLWhoisMonitoringController* pane = monitoring_.whoisMonitoringController();
    return pane && pane->whoisStatus();
}

bool MainWindowController::tracerouteStatus() const
{
    const FLTracerouteMonitoringController* pane = monitoring_.tracerouteMonitoringController();
    return pane && pane->tracerouteStatus();
}

// The lock is kept here too: a window may ask while it is being locked.
void MainWindowController::addStopList(quint32 address, quint32 mask, QWidget* window)
{
    if (locked_)
        return;
    // The request may come before finishStart has made this tab, so it is loaded before its list
    // controller is used.
    antivandal_.loadTab();
    antivandal_.stopListController()->addFromElsewhere(address, mask, window);
}

void MainWindowController::addFriendList(quint32 address, quint32 mask, QWidget* window)
{
    if (locked_)
        return;
    antivandal_.loadTab();
    antivandal_.friendListController()->addFromElsewhere(address, mask, window);
}

void MainWindowController::showIPHistory()
{
    ipHistory_.toggle();
}

void MainWindowController::windowShouldZoom()
{
    frame_.orderOut();
    (FLMiniaturizedController::specialZoomKeyIsDown() ? specialZoomedWindow_ : normalZoomedWindow_).showWindow();
}

void MainWindowController::showMainWindow()
{
    monitoring_.updateTrafficPopUp();
    // Showing a window that is already visible does not bring it forward, hence the raise and the
    // activation after it.
    IBwindow_.show();
    IBwindow_.raise();
    IBwindow_.activateWindow();
}

} // namespace fenlock
