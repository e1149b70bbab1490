#include "screen-saver/SaverSession.h"

#include "model/daemon/DaemonClient.h"
#include "screen-saver/ServiceOrder.h"

namespace fenlock {
namespace {

constexpr char orderKey[] = "Index Array";

} // namespace

SaverSession::SaverSession()
{
    DaemonClient client;
    client.FLMPSetSender(codes::companion);
    client.setTimeout(std::chrono::seconds(10));
    daemonStatus_ = quint8(client.FLMPGetDaemonStatus());
    if (!isFenlockRunning())
        return;

    client.FLMPGetMonitoredServicesBase(monitoredServicesBase_);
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
