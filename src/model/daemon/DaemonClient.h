#pragma once

#include "model/daemon/Protocol.h"
#include "model/records/Records.h"

namespace fenlock {

/// The requests to the firewall daemon. It keeps no connection, so a daemon that restarts is found again, and it may
/// be used from any thread. A get that fails leaves its record untouched; a set only tells that it was delivered.
class DaemonClient {
public:
    quint32 FLMPGetSender() const { return sender_; }
    void FLMPSetSender(quint32 code) { sender_ = code; }
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

    /// The shared daemon's word on the firewall daemon; 0 when it cannot be confirmed that it runs.
    quint32 FLMPGetDaemonStatus() const;

    PortStatus FLMPGetConfigurationManager(FLConfigurationManager& record) const;
    PortStatus FLMPGetWarehouse(FLNAndSWarehouse& record) const;
    PortStatus FLMPSetWarehouse(const FLNAndSWarehouse& record) const;
    PortStatus FLMPGetFirewall(FLFirewall& record) const;
    PortStatus FLMPSetFirewall(const FLFirewall& record) const;
    PortStatus FLMPGetSettings(FLSettings& record) const;
    PortStatus FLMPSetSettings(const FLSettings& record) const;
    PortStatus FLMPGetFriendList(FLFriendList& record) const;
    PortStatus FLMPSetFriendList(const FLFriendList& record) const;
    PortStatus FLMPGetStopList(FLStopList& record) const;
    PortStatus FLMPSetStopList(const FLStopList& record) const;
    PortStatus FLMPGetTrojanDerby(FLTrojanDerby& record) const;
    PortStatus FLMPSetTrojanDerby(const FLTrojanDerby& record) const;
    PortStatus FLMPGetFilteredApplicationList(FLFilteredApplicationList& record) const;
    PortStatus FLMPSetFilteredApplicationList(const FLFilteredApplicationList& record) const;
    PortStatus FLMPGetCookiesServerList(FLCookiesServerList& record) const;
    PortStatus FLMPSetCookiesServerList(const FLCookiesServerList& record) const;
    PortStatus FLMPGetForbiddenAds(FLForbiddenAds& record) const;
    PortStatus FLMPSetForbiddenAds(const FLForbiddenAds& record) const;
    PortStatus FLMPGetDataVault(FLDataVault& record) const;
    PortStatus FLMPSetDataVault(const FLDataVault& record) const;
    PortStatus FLMPGetMonitoredServicesBase(FLMonitoredServicesBase& record) const;
    PortStatus FLMPSetMonitoredServicesBase(const FLMonitoredServicesBase& record) const;
    PortStatus FLMPGetLogExportStruct(FLLogExportStruct& record) const;
    PortStatus FLMPSetLogExportStruct(const FLLogExportStruct& record) const;
    PortStatus FLMPGetTrafficExportStruct(FLTrafficExportStruct& record) const;
    PortStatus FLMPSetTrafficExportStruct(const FLTrafficExportStruct& record) const;
    PortStatus FLMPGetTrafficThresholdStruct(FLTrafficThresholdStruct& record) const;
    PortStatus FLMPSetTrafficThresholdStruct(const FLTrafficThresholdStruct& record) const;
    PortStatus FLMPGetAttackRecord(FLAttackRecord& record) const;

    /// Stops at the first set that fails; those before it are filled.
    PortStatus FLMPGetPredefinedFirewall(PredefinedFirewalls& sets) const;
    /// The same, and tells how many were filled.
    PortStatus FLMPGetPredefinedFirewall(PredefinedFirewalls& sets, int& filled) const;

    PortStatus FLMPGetActiveConfiguratioName(ConfigurationName& name) const;
    PortStatus FLMPSetActiveConfigurationName(const ConfigurationName& name) const;
    PortStatus FLMPDeleteConfiguration(const ConfigurationName& name) const;
    PortStatus FLMPRenameConfiguration(const ConfigurationName& name, const ConfigurationName& newName) const;
    PortStatus FLMPDuplicateConfiguration(const ConfigurationName& name, const ConfigurationName& copyName) const;

    /// These wait until the daemon has renumbered its rules.
    PortStatus FLMPDeleteNetworkAtIndex(quint16 index) const;
    PortStatus FLMPDeleteServiceAtIndex(quint16 index) const;
    PortStatus FLMPDeleteInterfaceAtIndex(quint16 index) const;

    PortStatus FLMPCheckCommunicationStatus(const Communication& communication, bool& allowed) const;
    PortStatus FLMPSendLog(const FLLogRecord& record) const;

    /// The daemon reads or writes the file; whether it could is not reported.
    PortStatus FLMPImportSettings(const QString& path) const;
    PortStatus FLMPExportSettings(const QString& path) const;

    PortStatus FLMPResetGauge() const;
    PortStatus FLMPResetCookies() const;
    PortStatus FLMPResetIPHistory() const;
    PortStatus FLMPResetAttackRecord() const;

private:
    TMessagePortData envelope(MessageId id, const QByteArray& payload) const;
    PortStatus send(MessageId id, const QByteArray& payload = {}) const;
    PortReply ask(MessageId id, const QByteArray& payload) const;
    PortStatus get(MessageId id, auto& record, const QByteArray& payload = {}) const;

    quint32 sender_ = codes::application;
    std::chrono::milliseconds timeout_ = std::chrono::seconds(20);
};

} // namespace fenlock
