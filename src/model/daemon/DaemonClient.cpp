/*
 * Talks to the firewall daemon by turning typed calls into messages made of a MessageId and a
 * packed payload. A call passes through envelope, which picks the sender code, and then through
 * send, which waits for no reply, or ask, which hands back the reply's payload; get adds the
 * decoding into the caller's record. The status query skips these helpers and asks the shared
 * daemon on its own port. The requests read sender_ and timeout_ afresh and change neither, so a
 * new value counts from the next call on.
 */
#include "model/daemon/DaemonClient.h"

#include "platform/Clock.h"

#include <QFile>

namespace fenlock {
namespace {

using enum MessageId;

/// These always go out in the main application's name, whoever sends them.
constexpr std::array applicationRequests{
    GetDataVault,        SetDataVault,      GetForbiddenAds,  SetForbiddenAds,      SendLog,
    GetLogExport,        SetLogExport,      GetTrafficExport, SetTrafficExport,     GetTrafficThreshold,
    SetTrafficThreshold, ResetGauge,        ResetCookies,     GetMonitoredServices, SetMonitoredServices,
    GetAttackRecord,     ResetAttackRecord,
};

} // namespace

// A request listed in applicationRequests leaves under codes::application whatever sender_ holds.
// With sender_ set to codes::companion, SendLog still goes out as F3LK, while GetSettings goes out
// as F5LK. The result only views the payload, so the payload has to outlive it.
TMessagePortData DaemonClient::envelope(MessageId id, const QByteArray& payload) const
{
    const quint32 sender = std::ranges::count(applicationRequests, id) > 0 ? codes::application : sender_;
    return {sender, codes::firewallDaemon, qint32(id), payload};
}

PortStatus DaemonClient::send(MessageId id, const QByteArray& payload) const
{
    return sendEnvelope(ports::firewall, envelope(id, payload), timeout_);
}

// The header is already gone from the bytes of the result, so callers decode from the first byte.
PortReply DaemonClient::ask(MessageId id, const QByteArray& payload) const
{
    return requestPayload(ports::firewall, envelope(id, payload), timeout_);
}

// An error of the port is passed on before any decoding, and a reply that DeSerialize refuses
// becomes BadReply. The payload stays empty unless the request needs an argument, such as the
// index of a predefined set.
PortStatus DaemonClient::get(MessageId id, auto& record, const QByteArray& payload) const
{
    const PortReply reply = ask(id, payload);
    if (reply.status != PortStatus::Success)
        return reply.status;
    return DeSerialize(record, reply.bytes) ? PortStatus::Success : PortStatus::BadReply;
}

// A missing firewall port gives 0 at once, without a wait for the shared daemon. Otherwise the
// shared daemon is asked, with the firewall daemon's code as the payload, and a reply that does
// not decode gives 0 as well.
quint32 DaemonClient::FLMPGetDaemonStatus() const
{
    if (!messagePortExists(ports::firewall))
        return 0;
    // A named variable, because the envelope only borrows these bytes and they must last until the
    // request returns.
    const QByteArray product = pack(codes::firewallDaemon);
    const PortReply reply =
        requestPayload(ports::shared, {sender_, codes::sharedDaemon, productStatusMessage, product}, timeout_);
    quint32 status = 0;
    return DeSerialize(status, reply.bytes) ? status : 0;
}

PortStatus DaemonClient::FLMPGetConfigurationManager(FLConfigurationManager& record) const
{
    return get(GetConfigurationManager, record);
}

PortStatus DaemonClient::FLMPGetWarehouse(FLNAndSWarehouse& record) const
{
    return get(GetWarehouse, record);
}

// The whole record travels, including fields that the caller never touched, and not just the
// difference from what was fetched. The other record setters work the same way.
PortStatus DaemonClient::FLMPSetWarehouse(const FLNAndSWarehouse& record) const
{
    return send(SetWarehouse, Serialize(record));
}

PortStatus DaemonClient::FLMPGetFirewall(FLFirewall& record) const
{
    return get(GetFirewall, record);
}

PortStatus DaemonClient::FLMPSetFirewall(const FLFirewall& record) const
{
    return send(SetFirewall, Serialize(record));
}

PortStatus DaemonClient::FLMPGetSettings(FLSettings& record) const
{
    return get(GetSettings, record);
}

PortStatus DaemonClient::FLMPSetSettings(const FLSettings& record) const
{
    return send(SetSettings, Serialize(record));
}

PortStatus DaemonClient::FLMPGetFriendList(FLFriendList& record) const
{
    return get(GetFriendList, record);
}

PortStatus DaemonClient::FLMPSetFriendList(const FLFriendList& record) const
{
    return send(SetFriendList, Serialize(record));
}

PortStatus DaemonClient::FLMPGetStopList(FLStopList& record) const
{
    return get(GetStopList, record);
}

PortStatus DaemonClient::FLMPSetStopList(const FLStopList& record) const
{
    return send(SetStopList, Serialize(record));
}

PortStatus DaemonClient::FLMPGetTrojanDerby(FLTrojanDerby& record) const
{
    return get(GetTrojanDerby, record);
}

PortStatus DaemonClient::FLMPSetTrojanDerby(const FLTrojanDerby& record) const
{
    return send(SetTrojanDerby, Serialize(record));
}

PortStatus DaemonClient::FLMPGetFilteredApplicationList(FLFilteredApplicationList& record) const
{
    return get(GetFilteredApplicationList, record);
}

PortStatus DaemonClient::FLMPSetFilteredApplicationList(const FLFilteredApplicationList& record) const
{
    return send(SetFilteredApplicationList, Serialize(record));
}

PortStatus DaemonClient::FLMPGetCookiesServerList(FLCookiesServerList& record) const
{
    return get(GetCookiesServerList, record);
}

PortStatus DaemonClient::FLMPSetCookiesServerList(const FLCookiesServerList& record) const
{
    return send(SetCookiesServerList, Serialize(record));
}

PortStatus DaemonClient::FLMPGetForbiddenAds(FLForbiddenAds& record) const
{
    return get(GetForbiddenAds, record);
}

PortStatus DaemonClient::FLMPSetForbiddenAds(const FLForbiddenAds& record) const
{
    return send(SetForbiddenAds, Serialize(record));
}

PortStatus DaemonClient::FLMPGetDataVault(FLDataVault& record) const
{
    return get(GetDataVault, record);
}

PortStatus DaemonClient::FLMPSetDataVault(const FLDataVault& record) const
{
    return send(SetDataVault, Serialize(record));
}

PortStatus DaemonClient::FLMPGetMonitoredServicesBase(FLMonitoredServicesBase& record) const
{
    return get(GetMonitoredServices, record);
}

PortStatus DaemonClient::FLMPSetMonitoredServicesBase(const FLMonitoredServicesBase& record) const
{
    return send(SetMonitoredServices, Serialize(record));
}

PortStatus DaemonClient::FLMPGetLogExportStruct(FLLogExportStruct& record) const
{
    return get(GetLogExport, record);
}

PortStatus DaemonClient::FLMPSetLogExportStruct(const FLLogExportStruct& record) const
{
    return send(SetLogExport, Serialize(record));
}

PortStatus DaemonClient::FLMPGetTrafficExportStruct(FLTrafficExportStruct& record) const
{
    return get(GetTrafficExport, record);
}

PortStatus DaemonClient::FLMPSetTrafficExportStruct(const FLTrafficExportStruct& record) const
{
    return send(SetTrafficExport, Serialize(record));
}

PortStatus DaemonClient::FLMPGetTrafficThresholdStruct(FLTrafficThresholdStruct& record) const
{
    return get(GetTrafficThreshold, record);
}

PortStatus DaemonClient::FLMPSetTrafficThresholdStruct(const FLTrafficThresholdStruct& record) const
{
    return send(SetTrafficThreshold, Serialize(record));
}

PortStatus DaemonClient::FLMPGetAttackRecord(FLAttackRecord& record) const
{
    return get(GetAttackRecord, record);
}

PortStatus DaemonClient::FLMPGetPredefinedFirewall(PredefinedFirewalls& sets) const
{
    int filled = 0;
    return FLMPGetPredefinedFirewall(sets, filled);
}

// The loop counter is the caller's `filled`, so it is right on every way out: if the request for
// index 2 fails, `filled` is 2 and sets[0] and sets[1] hold new content. Each request has the
// whole timeout_ to itself, so a slow daemon can hold the caller for several times that long.
PortStatus DaemonClient::FLMPGetPredefinedFirewall(PredefinedFirewalls& sets, int& filled) const
{
    for (filled = 0; filled < int(sets.size()); ++filled)
        if (const PortStatus status = get(GetPredefinedFirewall, sets[size_t(filled)], pack(quint16(filled)));
            status != PortStatus::Success)
            return status;
    return PortStatus::Success;
}

PortStatus DaemonClient::FLMPGetActiveConfiguratioName(ConfigurationName& name) const
{
    return get(GetActiveConfigurationName, name);
}

PortStatus DaemonClient::FLMPSetActiveConfigurationName(const ConfigurationName& name) const
{
    return send(SetActiveConfigurationName, pack(name));
}

PortStatus DaemonClient::FLMPDeleteConfiguration(const ConfigurationName& name) const
{
    return send(DeleteConfiguration, pack(name));
}

// Both names share one payload and only their order tells them apart: the present name first, then
// the new one.
PortStatus DaemonClient::FLMPRenameConfiguration(const ConfigurationName& name, const ConfigurationName& newName) const
{
    return send(RenameConfiguration, pack(name, newName));
}

PortStatus DaemonClient::FLMPDuplicateConfiguration(const ConfigurationName& name,
                                                    const ConfigurationName& copyName) const
{
    return send(DuplicateConfiguration, pack(name, copyName));
}

// Uses ask although the reply's bytes are dropped, since its arrival is the signal. An index
// counts in the daemon's present numbering, so one sent before that signal could mean another
// entry.
PortStatus DaemonClient::FLMPDeleteNetworkAtIndex(quint16 index) const
{
    return ask(DeleteNetwork, pack(index)).status;
}

PortStatus DaemonClient::FLMPDeleteServiceAtIndex(quint16 index) const
{
    return ask(DeleteService, pack(index)).status;
}

PortStatus DaemonClient::FLMPDeleteInterfaceAtIndex(quint16 index) const
{
    return ask(DeleteInterface, pack(index)).status;
}

// Only the lowest byte of the answer counts: 0x00000001 gives true, but 0x00000100 gives false. On
// failure `allowed` keeps the caller's value, so check the status or set it beforehand.
PortStatus DaemonClient::FLMPCheckCommunicationStatus(const Communication& communication, bool& allowed) const
{
    quint32 answer = 0;
    const PortStatus status = get(CheckCommunication, answer, Serialize(communication));
    if (status == PortStatus::Success)
        allowed = quint8(answer) != 0;
    return status;
}

PortStatus DaemonClient::FLMPSendLog(const FLLogRecord& record) const
{
    return send(SendLog, Serialize(record));
}

// The path is opened in the daemon's process, so it should be absolute; a relative one would not
// start from the caller's working directory.
PortStatus DaemonClient::FLMPImportSettings(const QString& path) const
{
    return send(ImportSettings, Serialize(SettingsFilePath{QFile::encodeName(path)}));
}

PortStatus DaemonClient::FLMPExportSettings(const QString& path) const
{
    return send(ExportSettings, Serialize(SettingsFilePath{QFile::encodeName(path)}));
}

PortStatus DaemonClient::FLMPResetGauge() const
{
    return send(ResetGauge);
}

// Waits for the daemon's reply, whereas FLMPResetAttackRecord, which also sends the current time
// cut to 32 bits, returns once its message is delivered.
PortStatus DaemonClient::FLMPResetCookies() const
{
    return ask(ResetCookies, pack(quint32(currentTime()))).status;
}

PortStatus DaemonClient::FLMPResetIPHistory() const
{
    return send(ResetIPHistory);
}

PortStatus DaemonClient::FLMPResetAttackRecord() const
{
    return send(ResetAttackRecord, pack(quint32(currentTime())));
}

} // namespace fenlock
