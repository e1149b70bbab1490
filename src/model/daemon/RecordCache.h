#pragma once

#include "model/daemon/DaemonClient.h"

#include <QObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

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
    /// Whether its set would send it: its last fetch succeeded.
    bool mayBeSent() const { return lastFetch_ == PortStatus::Success; }

private:
    friend class RecordCache;

    Record record_{};
    quint64 generation_ = 0;
    quint64 fetchesBegun_ = 0;
    /// None before the first fetch.
    std::optional<PortStatus> lastFetch_;
};

/// The log records that tell of a change to one record. They go out after that record, and only when it went out:
/// the log must not say that a change was made which the daemon never got.
using ChangeLog = std::vector<FLLogRecord>;

/// The main application's one copy of the daemon's configuration. Panes edit a record in place, then send it whole.
///
/// A get that fails keeps the previous content, and that record is not sent until a get has succeeded: it might
/// overwrite what the daemon holds. Callers may ignore the status, because failures are reported by the signals.
///
/// After a failure the cache asks the daemon again in the background, less and less often, and sooner again whenever
/// the daemon posts a notification.
class RecordCache : public QObject {
    Q_OBJECT

public:
    explicit RecordCache(DaemonClient client = {});
    ~RecordCache() override;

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
    PortStatus MPSetFriendList(const ChangeLog& log = {});
    PortStatus MPGetStopList();
    PortStatus MPSetStopList(const ChangeLog& log = {});
    PortStatus MPGetTrojanDerby();
    PortStatus MPSetTrojanDerby();
    PortStatus MPGetFilteredApplicationList();
    PortStatus MPSetFilteredApplicationList(const ChangeLog& log = {});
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
    /// Makes the configuration of that name the active one. `gActiveConfigurationName` takes the name only once the
    /// daemon has: until then it names the configuration whose records the cache holds.
    PortStatus MPSetActiveConfigurationName(const ConfigurationName& name);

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

    /// Whether the predefined firewall of this index was ever read: the sets are read one by one, and a fetch that
    /// fails half way leaves those after it as they were.
    bool isPredefinedFirewallRead(int index) const { return index >= 0 && index < predefinedFirewallsRead_; }

signals:
    /// A change did not reach the daemon. Not emitted again until one has. `cause` is why: the status of the send,
    /// or, when the change was withheld, that of the record's last fetch.
    void pushFailed(fenlock::PortStatus cause);
    /// After a failure the daemon answers again: the records should be fetched anew.
    void daemonAnswersAgain();

private:
    template <class Record>
    using Get = PortStatus (DaemonClient::*)(Record&) const;

    template <class Record>
    PortStatus fetch(Cached<Record>& cached, Get<Record> get);
    /// What a get that began with `ticket` brought: `fresh` replaces the content when it `fills` it, unless a later
    /// fetch was quicker; after a failure the daemon is asked again with `get`.
    template <class Record>
    PortStatus settle(Cached<Record>& cached, quint64 ticket, PortStatus status, Record&& fresh, bool fills,
                      Get<Record> get);
    template <class Record>
    PortStatus push(const Cached<Record>& cached, PortStatus (DaemonClient::*set)(const Record&) const,
                    const ChangeLog& log = {});
    template <class Record>
    void awaitAnswerTo(Get<Record> get);

    PortStatus reportChange(PortStatus status, std::optional<PortStatus> cause = {});
    void probe();
    void probeEnded();
    void probeSoon();

    DaemonClient client_;
    bool pushFailureReported_ = false;
    /// How many of the predefined firewalls, from the first, some fetch has read.
    int predefinedFirewallsRead_ = 0;
    QTimer probeTimer_;
    std::chrono::milliseconds probeInterval_;
    std::function<PortStatus(const DaemonClient&)> probeRequest_;
    std::unique_ptr<QThread> probeThread_;
    std::atomic<bool> probeAnswered_ = false;
};

} // namespace fenlock
