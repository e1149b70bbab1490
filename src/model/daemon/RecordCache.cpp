#include "model/daemon/RecordCache.h"

namespace fenlock {
namespace {

using namespace std::chrono_literals;

constexpr auto probeInterval = 1s;
/// Short, because user input waits meanwhile.
constexpr auto probeTimeout = 250ms;

} // namespace

RecordCache::RecordCache(DaemonClient client) : client_(client)
{
    probeTimer_.setInterval(probeInterval);
    probeTimer_.callOnTimeout(this, &RecordCache::probe);
}

template <class Record>
PortStatus RecordCache::fetch(Cached<Record>& cached, Get<Record> get)
{
    // Timers run while the get waits. They see the old content, and one may fetch the record again, which is then
    // newer.
    const quint64 ticket = ++cached.fetchesBegun_;
    Record fresh{};
    const PortStatus status = (client_.*get)(fresh);
    if (cached.generation_ > ticket)
        return PortStatus::Success;

    cached.lastFetchSucceeded_ = status == PortStatus::Success;
    if (cached.lastFetchSucceeded_) {
        cached.record_ = std::move(fresh);
        cached.generation_ = ticket;
    } else {
        awaitAnswerTo(get);
    }
    return status;
}

template <class Record>
PortStatus RecordCache::push(const Cached<Record>& cached, PortStatus (DaemonClient::*set)(const Record&) const)
{
    return cached.lastFetchSucceeded_ ? command(set, *cached) : reportChange(PortStatus::Withheld);
}

PortStatus RecordCache::reportChange(PortStatus status)
{
    const bool failed = status != PortStatus::Success;
    if (failed && !probeTimer_.isActive())
        awaitAnswerTo(&DaemonClient::FLMPGetActiveConfiguratioName);
    if (!std::exchange(pushFailureReported_, failed) && failed)
        emit pushFailed();
    return status;
}

// The probe repeats the get that failed, so a daemon that keeps garbling one record causes no endless refetching.
template <class Record>
void RecordCache::awaitAnswerTo(Get<Record> get)
{
    probeRequest_ = [get](const DaemonClient& client) {
        Record scratch{};
        return (client.*get)(scratch);
    };
    probeTimer_.start();
}

void RecordCache::probe()
{
    DaemonClient impatient = client_;
    impatient.setTimeout(probeTimeout);
    if (const auto request = probeRequest_; request(impatient) == PortStatus::Success) {
        probeTimer_.stop();
        emit daemonAnswersAgain();
    }
}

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

PortStatus RecordCache::MPSetFriendList()
{
    return push(gFriendList, &DaemonClient::FLMPSetFriendList);
}

PortStatus RecordCache::MPGetStopList()
{
    return fetch(gStopList, &DaemonClient::FLMPGetStopList);
}

PortStatus RecordCache::MPSetStopList()
{
    return push(gStopList, &DaemonClient::FLMPSetStopList);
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

PortStatus RecordCache::MPSetFilteredApplicationList()
{
    return push(gFilteredApplicationList, &DaemonClient::FLMPSetFilteredApplicationList);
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

PortStatus RecordCache::MPGetPredefinedFirewall()
{
    return fetch(gPredefinedFirewall, &DaemonClient::FLMPGetPredefinedFirewall);
}

PortStatus RecordCache::MPGetActiveConfiguratioName()
{
    return fetch(gActiveConfigurationName, &DaemonClient::FLMPGetActiveConfiguratioName);
}

PortStatus RecordCache::MPSetActiveConfigurationName()
{
    return push(gActiveConfigurationName, &DaemonClient::FLMPSetActiveConfigurationName);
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

PortStatus RecordCache::MPCheckCommunicationStatus(const Communication& communication, bool& allowed) const
{
    return client_.FLMPCheckCommunicationStatus(communication, allowed);
}

PortStatus RecordCache::MPSendLog(const FLLogRecord& record)
{
    return command(&DaemonClient::FLMPSendLog, record);
}

PortStatus RecordCache::MPResetLog()
{
    return MPSendLog({.kind = LogKind::ClearLog});
}

PortStatus RecordCache::MPResetGauge()
{
    return command(&DaemonClient::FLMPResetGauge);
}

} // namespace fenlock
