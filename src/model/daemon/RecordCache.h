#pragma once

#include "model/daemon/DaemonClient.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace fenlock {

/// The application's copy of one of the daemon's records. Any fetch may replace the content, so whoever waits for the
/// user (in a sheet, a drag, a print job) holds a copy and the generation, never a pointer or an index.
template <class Record>
class Cached {
public:
    Record& operator*() { return record_; }
    const Record& operator*() const { return record_; }
    Record* operator->() { return &record_; }
    const Record* operator->() const { return &record_; }

    /// Changes whenever a fetch has replaced the content.
    quint64 generation() const { return generation_; }
    /// Whether any fetch has succeeded. Until then the record is empty.
    bool isLoaded() const { return generation_ != 0; }

private:
    friend class RecordCache;

    Record record_{};
    quint64 generation_ = 0;
    quint64 fetchesBegun_ = 0;
    bool lastFetchSucceeded_ = false;
};

/// The main application's one copy of the daemon's configuration. Panes edit a record in place, then send it whole.
///
/// A get that fails keeps the previous content, and that record is not sent until a get has succeeded: it might
/// overwrite what the daemon holds. Callers may ignore the status, because failures are reported by the signals.
class RecordCache : public QObject {
    Q_OBJECT

public:
    explicit RecordCache(DaemonClient client = {});

    Cached<FLConfigurationManager> gConfigurationManager;
    Cached<FLNAndSWarehouse> gWarehouse;
    Cached<FLFirewall> gFirewall;
    Cached<FLSettings> gSettings;
    Cached<FLFriendList> gFriendList;
    Cached<FLStopList> gStopList;
    Cached<FLTrojanDerby> gTrojanDerby;
    Cached<FLFilteredApplicationList> gFilteredApplicationList;
    Cached<FLCookiesServerList> gCookiesServerList;
    Cached<FLForbiddenAds> gForbiddenAds;
    Cached<FLDataVault> gDataVault;
    Cached<FLMonitoredServicesBase> monitoredServicesBase_;
    Cached<FLLogExportStruct> gLogExportStruct;
    Cached<FLTrafficExportStruct> gTrafficExportStruct;
    Cached<FLTrafficThresholdStruct> gTrafficThresholdStruct;
    Cached<FLAttackRecord> gAttackRecord;
    Cached<PredefinedFirewalls> gPredefinedFirewall;
    Cached<ConfigurationName> gActiveConfigurationName;

    PortStatus MPGetConfigurationManager();
    PortStatus MPGetWarehouse();
    PortStatus MPSetWarehouse();
    PortStatus MPGetFirewall();
    PortStatus MPSetFirewall();
    PortStatus MPGetSettings();
    PortStatus MPSetSettings();
    PortStatus MPGetFriendList();
    PortStatus MPSetFriendList();
    PortStatus MPGetStopList();
    PortStatus MPSetStopList();
    PortStatus MPGetTrojanDerby();
    PortStatus MPSetTrojanDerby();
    PortStatus MPGetFilteredApplicationList();
    PortStatus MPSetFilteredApplicationList();
    PortStatus MPGetCookiesServerList();
    PortStatus MPSetCookiesServerList();
    PortStatus MPGetForbiddenAds();
    PortStatus MPSetForbiddenAds();
    PortStatus MPGetDataVault();
    PortStatus MPSetDataVault();
    PortStatus MPGetMonitoredServicesBase();
    PortStatus MPSetMonitoredServicesBase();
    PortStatus MPGetLogExportStruct();
    PortStatus MPSetLogExportStruct();
    PortStatus MPGetTrafficExportStruct();
    PortStatus MPSetTrafficExportStruct();
    PortStatus MPGetTrafficThresholdStruct();
    PortStatus MPSetTrafficThresholdStruct();
    PortStatus MPGetAttackRecord();
    PortStatus MPGetPredefinedFirewall();
    PortStatus MPGetActiveConfiguratioName();
    /// Makes the configuration named in `gActiveConfigurationName` the active one.
    PortStatus MPSetActiveConfigurationName();

    /// Fetches the eight records that belong to the active configuration.
    void SwitchConfiguration();
    /// Fetches every record but the attack counters.
    void fetchEverything();

    PortStatus MPDeleteConfiguration(const ConfigurationName& name);
    PortStatus MPRenameConfiguration(const ConfigurationName& name, const ConfigurationName& newName);
    PortStatus MPDuplicateConfiguration(const ConfigurationName& name, const ConfigurationName& copyName);
    PortStatus MPCheckCommunicationStatus(const Communication& communication, bool& allowed) const;
    PortStatus MPSendLog(const FLLogRecord& record);
    PortStatus MPResetLog();
    PortStatus MPResetGauge();

    /// Any other request that changes something: `command(&DaemonClient::FLMPDeleteNetworkAtIndex, index)`.
    PortStatus command(auto request, const auto&... arguments)
    {
        return reportChange(std::invoke(request, client_, arguments...));
    }

    /// For requests whose failure is no news to the user.
    const DaemonClient& client() const { return client_; }

signals:
    /// A change did not reach the daemon. Not emitted again until one has.
    void pushFailed();
    /// After a failure the daemon answers again: the records should be fetched anew.
    void daemonAnswersAgain();

private:
    template <class Record>
    using Get = PortStatus (DaemonClient::*)(Record&) const;

    template <class Record>
    PortStatus fetch(Cached<Record>& cached, Get<Record> get);
    template <class Record>
    PortStatus push(const Cached<Record>& cached, PortStatus (DaemonClient::*set)(const Record&) const);
    template <class Record>
    void awaitAnswerTo(Get<Record> get);

    PortStatus reportChange(PortStatus status);
    void probe();

    DaemonClient client_;
    bool pushFailureReported_ = false;
    QTimer probeTimer_;
    std::function<PortStatus(const DaemonClient&)> probeRequest_;
};

} // namespace fenlock
