#pragma once

#include "platform/AddressMonitor.h"
#include "platform/MessagePortServer.h"
#include "standin/FirewallDaemon.h"
#include "standin/Trouble.h"

#include <QTimer>

namespace fenlock::standin {

/// The four daemons with their ports, and the work that they do unasked.
class Daemons {
public:
    /// With `demo`, a system root that has no store yet gets sample content.
    Result<> start(bool demo);

private:
    Result<> openPort(const char* name, quint32 receiver, std::function<Answer(const Request&)> handler);
    void startBackgroundWork();
    void publishTraffic();
    void recordAddresses();

    TrafficMeter meter_;
    std::optional<FLMonitoredData> published_;
    std::optional<FirewallDaemon> firewall_;
    FLNetworkInterfaceManager interfaces_;
    AddressMonitor addressMonitor_;
    QTimer trafficTimer_;
    QTimer expiryTimer_;
    Trouble meterTrouble_;
    Trouble blockTrouble_;
    Trouble expiryTrouble_;
    std::vector<std::unique_ptr<MessagePortServer>> ports_;
};

} // namespace fenlock::standin
