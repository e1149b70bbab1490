/*
 * Asks the daemons once, at construction, for what the saver's views show, and keeps the user's
 * order of the services in the defaults. The firewall daemon is asked only if the shared one has
 * said that the firewall runs.
 */
#include "screen-saver/SaverSession.h"

#include "model/daemon/DaemonClient.h"
#include "screen-saver/ServiceOrder.h"

namespace fenlock {
namespace {

constexpr char orderKey[] = "Index Array";
constexpr std::chrono::seconds timeout{10};

} // namespace

SaverSession::SaverSession()
{
    // The shared daemon is asked as the status menu is, the firewall daemon as the main application is.
    DaemonClient asCompanion;
    asCompanion.FLMPSetSender(codes::companion);
    asCompanion.setTimeout(timeout);
    daemonStatus_ = quint8(asCompanion.FLMPGetDaemonStatus());
    // Leaving here keeps the services and the order empty and the spooler unstarted;
    // SaverHost::configure() goes by the empty services.
    if (!isFenlockRunning())
        return;

    DaemonClient asApplication;
    asApplication.FLMPSetSender(codes::application);
    asApplication.setTimeout(timeout);
    asApplication.FLMPGetMonitoredServicesBase(monitoredServicesBase_);
    spooler_.startSpooling();
    indexArray_ = serviceOrder(defaults_.value(orderKey), monitoredServicesBase_);
}

void SaverSession::setIndexArray(const QList<int>& order)
{
    indexArray_ = order;
    defaults_.setValue(orderKey, QVariantList(order.begin(), order.end()));
    defaults_.synchronize();
}

QString notRunningMessage()
{
    return text("Fenlock Q is not installed\ror running on this Computer").replace('\r', '\n');
}

} // namespace fenlock
