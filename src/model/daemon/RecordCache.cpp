/*
 * Holds local copies of the daemon's records, filled by fetch and sent back by push. Each fetch
 * takes a ticket, and settle uses it to keep an older reply from replacing a newer one. When a
 * fetch or a change fails, a single-shot timer is armed; it runs a probe on a thread of its own,
 * and probeEnded either emits daemonAnswersAgain or waits longer and tries again. The probe throws
 * its reply away, so new content takes another fetch after that signal.
 */
#include "model/daemon/RecordCache.h"

#include "platform/Notifications.h"

namespace fenlock {
namespace {

using namespace std::chrono_literals;

/// The first wait before the daemon is asked again. Each try that fails doubles it, up to the last.
constexpr std::chrono::milliseconds firstProbeInterval = 1s;
constexpr std::chrono::milliseconds lastProbeInterval = 1min;
/// A daemon that is back answers at once. The try waits on a thread of its own, so nobody else waits for it.
constexpr auto probeTimeout = 1s;

} // namespace

RecordCache::RecordCache(DaemonClient client) : client_(client), probeInterval_(firstProbeInterval)
{
    probeTimer_.setObjectName("probeTimer_");
    // As a child the timer follows the cache if that is moved to another thread. Being a member,
    // it is destroyed before the QObject base deletes its children, so it is not deleted twice.
    probeTimer_.setParent(this);
    probeTimer_.setSingleShot(true);
    probeTimer_.callOnTimeout(this, &RecordCache::probe);
    // A daemon that posts is there, so it is worth asking soon.
    observeDistributedNotification(frontEnd::notification, {}, this, [this] { probeSoon(); });
}

// The probe's thread writes probeAnswered_, so it has to end before the members go. Each request
// it makes waits under the short probeTimeout, which keeps this wait brief.
RecordCache::~RecordCache()
{
    if (probeThread_)
        probeThread_->wait();
}

template <class Record>
PortStatus RecordCache::fetch(Cached<Record>& cached, Get<Record> get)
{
    // Timers run while the get waits. They see the old content, and one may fetch the record again, which is then
    // newer.
    const quint64 ticket = ++cached.fetchesBegun_;
    // Decoding into a separate record keeps a failed reply away from the cached content, which
    // changes only in settle.
    Record fresh{};
    const PortStatus status = (client_.*get)(fresh);
    return settle(cached, ticket, status, std::move(fresh), status == PortStatus::Success, get);
}

template <class Record>
PortStatus RecordCache::settle(Cached<Record>& cached, quint64 ticket, PortStatus status, Record&& fresh, bool fills,
                               Get<Record> get)
{
    // Say fetch 1 is waiting when a timer starts fetch 2, which succeeds and sets generation_ to
    // 2. When fetch 1 returns, 2 > 1 and its result is dropped; Success is right even if it
    // failed, because newer content is held. Had fetch 2 failed, generation_ would not have moved
    // and fetch 1 would still count.
    if (cached.generation_ > ticket)
        return PortStatus::Success;

    cached.lastFetch_ = status;
    // Kept apart from the status because a failed read of the predefined sets may still bring some
    // of them. Without new content the old record and its generation stay.
    if (fills) {
        cached.record_ = std::move(fresh);
        cached.generation_ = ticket;
    }
    if (status != PortStatus::Success)
        awaitAnswerTo(get);
    return status;
}

// Sends the cached record as it stands, so callers edit it first. If mayBeSent refuses, nothing
// goes out and the status of the last fetch is given as the cause. The log entries follow only a
// successful set, so a change that failed is not logged, and their own results do not alter the
// returned status.
template <class Record>
PortStatus RecordCache::push(const Cached<Record>& cached, PortStatus (DaemonClient::*set)(const Record&) const,
                             const ChangeLog& log)
{
    if (!cached.mayBeSent())
        return reportChange(PortStatus::Withheld, cached.lastFetch_);
    const PortStatus status = command(set, *cached);
    if (status == PortStatus::Success)
        for (const FLLogRecord& record : log)
            MPSendLog(record);
    return status;
}

PortStatus RecordCache::reportChange(PortStatus status, std::optional<PortStatus> cause)
{
    const bool failed = status != PortStatus::Success;
    // A probe that is already waiting or running keeps its request. Otherwise the active name is
    // asked for, a get, so probing does not repeat the change that failed.
    if (failed && !probeTimer_.isActive() && !probeThread_)
        awaitAnswerTo(&DaemonClient::FLMPGetActiveConfiguratioName);
    // Announces only the first of several failures in a row: fail, fail, success, fail emits at
    // the first and the fourth. The exchange has to stand before the test of `failed`, or a
    // success would skip it and the flag would never clear.
    if (!std::exchange(pushFailureReported_, failed) && failed)
        emit pushFailed(cause.value_or(status));
    return status;
}

// The probe repeats the get that failed, so a daemon that keeps garbling one record causes no endless refetching.
template <class Record>
void RecordCache::awaitAnswerTo(Get<Record> get)
{
    // The latest get to fail becomes the next probe, even if the timer already runs; the timer
    // itself is not restarted. The function captures no `this`, so it can run on the probe's
    // thread.
    probeRequest_ = [get](const DaemonClient& client) {
        Record scratch{};
        return (client.*get)(scratch);
    };
    if (!probeTimer_.isActive() && !probeThread_)
        probeTimer_.start(probeInterval_);
}

// The thread works on copies of the request and the client, because awaitAnswerTo may replace
// probeRequest_ in the meantime. Connecting with `this` as receiver brings probeEnded back to the
// cache's own thread.
void RecordCache::probe()
{
    DaemonClient impatient = client_;
    impatient.setTimeout(probeTimeout);
    probeThread_.reset(QThread::create(
        [this, request = probeRequest_, impatient] { probeAnswered_ = request(impatient) == PortStatus::Success; }));
    connect(probeThread_.get(), &QThread::finished, this, &RecordCache::probeEnded);
    probeThread_->start();
}

void RecordCache::probeEnded()
{
    // The finished signal comes shortly before the thread has really ended, and deleting a QThread
    // that still runs aborts the program. The wait also makes the write to probeAnswered_ visible
    // here.
    probeThread_->wait();
    probeThread_.reset();
    if (probeAnswered_) {
        // The thread pointer and the interval are both reset before the signal: if a slot fetches
        // and fails again, awaitAnswerTo can then start the timer, and at one second.
        probeInterval_ = firstProbeInterval;
        emit daemonAnswersAgain();
    } else {
        // Successive failures wait 1, 2, 4, 8, 16 and 32 seconds, then 60, since 64 is over the
        // limit.
        probeInterval_ = std::min(2 * probeInterval_, lastProbeInterval);
        probeTimer_.start(probeInterval_);
    }
}

// Only ever sooner: notifications that come often must not put the try off for good.
void RecordCache::probeSoon()
{
    // With 40 seconds left the timer restarts at one second; with half a second left it is not
    // touched. An idle timer stays idle, as no failure is pending. If a probe is running, only the
    // interval drops, so its failure leads to a wait of two seconds.
    probeInterval_ = firstProbeInterval;
    if (probeTimer_.isActive() && probeTimer_.remainingTimeAsDuration() > probeInterval_)
        probeTimer_.start(probeInterval_);
}

// Does not tell the daemon to switch; it only reads these eight records again. One that fails does
// not stop the rest, and its status stays in its lastFetch_.
void RecordCache::SwitchConfiguration()
{
    MPGetForbiddenAds();
    MPGetFriendList();
    MPGetStopList();
    MPGetFirewall();
    MPGetSettings();
    MPGetTrojanDerby();
    MPGetFilteredApplicationList();
    MPGetCookiesServerList();
}

// Runs the gets one after another and reports no overall result. The attack record is not among
// them and needs its own MPGetAttackRecord.
void RecordCache::fetchEverything()
{
    MPGetConfigurationManager();
    MPGetActiveConfiguratioName();
    MPGetPredefinedFirewall();
    MPGetWarehouse();
    MPGetDataVault();
    MPGetMonitoredServicesBase();
    SwitchConfiguration();
    MPGetTrafficExportStruct();
    MPGetLogExportStruct();
    MPGetTrafficThresholdStruct();
}

PortStatus RecordCache::MPGetConfigurationManager()
{
    return fetch(gConfigurationManager, &DaemonClient::FLMPGetConfigurationManager);
}

PortStatus RecordCache::MPGetWarehouse()
{
    return fetch(gWarehouse, &DaemonClient::FLMPGetWarehouse);
}

PortStatus RecordCache::MPSetWarehouse()
{
    return push(gWarehouse, &DaemonClient::FLMPSetWarehouse);
}

PortStatus RecordCache::MPGetFirewall()
{
    return fetch(gFirewall, &DaemonClient::FLMPGetFirewall);
}

PortStatus RecordCache::MPSetFirewall()
{
    return push(gFirewall, &DaemonClient::FLMPSetFirewall);
}

PortStatus RecordCache::MPGetSettings()
{
    return fetch(gSettings, &DaemonClient::FLMPGetSettings);
}

PortStatus RecordCache::MPSetSettings()
{
    return push(gSettings, &DaemonClient::FLMPSetSettings);
}

PortStatus RecordCache::MPGetFriendList()
{
    return fetch(gFriendList, &DaemonClient::FLMPGetFriendList);
}

PortStatus RecordCache::MPSetFriendList(const ChangeLog& log)
{
    return push(gFriendList, &DaemonClient::FLMPSetFriendList, log);
}

PortStatus RecordCache::MPGetStopList()
{
    return fetch(gStopList, &DaemonClient::FLMPGetStopList);
}

PortStatus RecordCache::MPSetStopList(const ChangeLog& log)
{
    return push(gStopList, &DaemonClient::FLMPSetStopList, log);
}

PortStatus RecordCache::MPGetTrojanDerby()
{
    return fetch(gTrojanDerby, &DaemonClient::FLMPGetTrojanDerby);
}

PortStatus RecordCache::MPSetTrojanDerby()
{
    return push(gTrojanDerby, &DaemonClient::FLMPSetTrojanDerby);
}

PortStatus RecordCache::MPGetFilteredApplicationList()
{
    return fetch(gFilteredApplicationList, &DaemonClient::FLMPGetFilteredApplicationList);
}

PortStatus RecordCache::MPSetFilteredApplicationList(const ChangeLog& log)
{
    return push(gFilteredApplicationList, &DaemonClient::FLMPSetFilteredApplicationList, log);
}

PortStatus RecordCache::MPGetCookiesServerList()
{
    return fetch(gCookiesServerList, &DaemonClient::FLMPGetCookiesServerList);
}

PortStatus RecordCache::MPSetCookiesServerList()
{
    return push(gCookiesServerList, &DaemonClient::FLMPSetCookiesServerList);
}

PortStatus RecordCache::MPGetForbiddenAds()
{
    return fetch(gForbiddenAds, &DaemonClient::FLMPGetForbiddenAds);
}

PortStatus RecordCache::MPSetForbiddenAds()
{
    return push(gForbiddenAds, &DaemonClient::FLMPSetForbiddenAds);
}

PortStatus RecordCache::MPGetDataVault()
{
    return fetch(gDataVault, &DaemonClient::FLMPGetDataVault);
}

PortStatus RecordCache::MPSetDataVault()
{
    return push(gDataVault, &DaemonClient::FLMPSetDataVault);
}

PortStatus RecordCache::MPGetMonitoredServicesBase()
{
    return fetch(monitoredServicesBase_, &DaemonClient::FLMPGetMonitoredServicesBase);
}

PortStatus RecordCache::MPSetMonitoredServicesBase()
{
    return push(monitoredServicesBase_, &DaemonClient::FLMPSetMonitoredServicesBase);
}

PortStatus RecordCache::MPGetLogExportStruct()
{
    return fetch(gLogExportStruct, &DaemonClient::FLMPGetLogExportStruct);
}

PortStatus RecordCache::MPSetLogExportStruct()
{
    return push(gLogExportStruct, &DaemonClient::FLMPSetLogExportStruct);
}

PortStatus RecordCache::MPGetTrafficExportStruct()
{
    return fetch(gTrafficExportStruct, &DaemonClient::FLMPGetTrafficExportStruct);
}

PortStatus RecordCache::MPSetTrafficExportStruct()
{
    return push(gTrafficExportStruct, &DaemonClient::FLMPSetTrafficExportStruct);
}

PortStatus RecordCache::MPGetTrafficThresholdStruct()
{
    return fetch(gTrafficThresholdStruct, &DaemonClient::FLMPGetTrafficThresholdStruct);
}

PortStatus RecordCache::MPSetTrafficThresholdStruct()
{
    return push(gTrafficThresholdStruct, &DaemonClient::FLMPSetTrafficThresholdStruct);
}

PortStatus RecordCache::MPGetAttackRecord()
{
    return fetch(gAttackRecord, &DaemonClient::FLMPGetAttackRecord);
}

// The sets are asked for one by one. Those read before a failure replace theirs; the others stay as they were.
PortStatus RecordCache::MPGetPredefinedFirewall()
{
    Cached<PredefinedFirewalls>& cached = gPredefinedFirewall;
    const quint64 ticket = ++cached.fetchesBegun_;
    // Starts from the cached sets, so those that are not reached keep their old content when the
    // whole array is replaced.
    PredefinedFirewalls fresh = cached.record_;
    int filled = 0;
    const PortStatus status = client_.FLMPGetPredefinedFirewall(fresh, filled);
    const PortStatus settled = settle(cached, ticket, status, std::move(fresh), filled > 0,
                                      Get<PredefinedFirewalls>(&DaemonClient::FLMPGetPredefinedFirewall));
    // Counts only if settle really stored this reply. The maximum is kept because older sets
    // survive a shorter read: 4 sets and later 2 leaves 4.
    if (filled > 0 && cached.generation_ == ticket)
        predefinedFirewallsRead_ = std::max(predefinedFirewallsRead_, filled);
    return settled;
}

PortStatus RecordCache::MPGetActiveConfiguratioName()
{
    return fetch(gActiveConfigurationName, &DaemonClient::FLMPGetActiveConfiguratioName);
}

// Unlike push, this sends the argument and changes the cached name only after success. The other
// records are not read again here; SwitchConfiguration does that.
PortStatus RecordCache::MPSetActiveConfigurationName(const ConfigurationName& name)
{
    if (!gActiveConfigurationName.mayBeSent())
        return reportChange(PortStatus::Withheld, gActiveConfigurationName.lastFetch_);
    const PortStatus status = command(&DaemonClient::FLMPSetActiveConfigurationName, name);
    if (status == PortStatus::Success)
        gActiveConfigurationName.record_ = name;
    return status;
}

PortStatus RecordCache::MPDeleteConfiguration(const ConfigurationName& name)
{
    return command(&DaemonClient::FLMPDeleteConfiguration, name);
}

PortStatus RecordCache::MPRenameConfiguration(const ConfigurationName& name, const ConfigurationName& newName)
{
    return command(&DaemonClient::FLMPRenameConfiguration, name, newName);
}

PortStatus RecordCache::MPDuplicateConfiguration(const ConfigurationName& name, const ConfigurationName& copyName)
{
    return command(&DaemonClient::FLMPDuplicateConfiguration, name, copyName);
}

// Goes straight to the client: nothing is cached, no failure is announced and no probe is armed,
// so the caller has to deal with the status.
PortStatus RecordCache::MPCheckCommunicationStatus(const Communication& communication, bool& allowed) const
{
    return client_.FLMPCheckCommunicationStatus(communication, allowed);
}

PortStatus RecordCache::MPSendLog(const FLLogRecord& record)
{
    return command(&DaemonClient::FLMPSendLog, record);
}

// Clearing has no request of its own; it travels as a log record of kind ClearLog.
PortStatus RecordCache::MPResetLog()
{
    return MPSendLog({.kind = LogKind::ClearLog});
}

PortStatus RecordCache::MPResetGauge()
{
    return command(&DaemonClient::FLMPResetGauge);
}

} // namespace fenlock
