#pragma once

#include "model/traffic/FLSpooler.h"
#include "platform/UserDefaults.h"

namespace fenlock {

/// What the saver's views share: there is one for each screen.
class SaverSession {
public:
    /// Asks the daemons, and starts reading the traffic when the firewall runs.
    SaverSession();

    /// The shared daemon's answer: 1 when the firewall runs, 0 when it does not.
    quint8 daemonStatus() const { return daemonStatus_; }
    bool isFenlockRunning() const { return daemonStatus_ == 1; }

    /// Empty when they could not be fetched.
    const FLMonitoredServicesBase& monitoredServicesBase() const { return monitoredServicesBase_; }
    const FLSpooler& spooler() const { return spooler_; }

    const QList<int>& indexArray() const { return indexArray_; }
    void setIndexArray(const QList<int>& order);

    /// The place in the order at which the next full screen begins, so that screens show different services.
    int startOffset = 0;

private:
    UserDefaults defaults_{"com.tolvane.FenlockSaver"};
    FLSpooler spooler_;
    FLMonitoredServicesBase monitoredServicesBase_;
    QList<int> indexArray_;
    quint8 daemonStatus_ = 0;
};

QString notRunningMessage();

} // namespace fenlock
