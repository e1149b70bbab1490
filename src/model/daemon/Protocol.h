#pragma once

// The names and numbers that the daemons and their front ends agree on. See docs/daemon-protocol.md.

#include "model/daemon/Envelope.h"
#include "model/records/Warehouse.h"

namespace fenlock {

namespace ports {
inline constexpr char firewall[] = "Fenlock Daemon";
inline constexpr char shared[] = "Tolvane Daemon";
inline constexpr char update[] = "Renewick Daemon";
inline constexpr char backup[] = "Stowlinne Daemon";
/// The running main application. A request is the absolute path of a file to open, or `showMainWindow`.
inline constexpr char mainApplication[] = "Fenlock Q3";
inline constexpr char showMainWindow[] = "show";
} // namespace ports

namespace codes {
/// The firewall daemon, and the product as a whole.
inline constexpr quint32 firewallDaemon = fourCharacterCode("F2LK");
inline constexpr quint32 application = fourCharacterCode("F3LK");
/// The status menu and the screen saver.
inline constexpr quint32 companion = fourCharacterCode("F5LK");
inline constexpr quint32 sharedDaemon = fourCharacterCode("TLVX");
inline constexpr quint32 updateDaemon = fourCharacterCode("rwq0");
inline constexpr quint32 backupDaemon = fourCharacterCode("SLQ0");
} // namespace codes

/// The daemons' files; map them with `systemPath`.
namespace daemonFiles {
inline constexpr char sharedDaemon[] = "/Library/Tolvane/tolvaned";
inline constexpr char bundle[] = "/Library/Tolvane/fenlockd.bundle";
inline constexpr char plugIns[] = "/Library/Tolvane/fenlockd.bundle/Contents/Resources/Plug-ins";
/// An array: a title, the list's date code, the trojans.
inline constexpr char trojanList[] = "/Library/Tolvane/fenlockd.bundle/Contents/Resources/Halcyra.plist";
} // namespace daemonFiles

/// The distributed notification to the main application, and its objects.
namespace frontEnd {
inline constexpr char notification[] = "Fenlock FrontEnd";
inline constexpr char configurationChanged[] = "CONFIGURATIONCHANGED";
inline constexpr char settingsImported[] = "SETTINGSIMPORTED";
inline constexpr char firewallChanged[] = "FIREWALLCHANGED";
inline constexpr char friendListChanged[] = "FRIENDLISTCHANGED";
inline constexpr char stopListChanged[] = "STOPLISTCHANGED";
inline constexpr char applicationChanged[] = "APPLICATIONCHANGED";
inline constexpr char attackCountIncreased[] = "ATTACKCOUNTINCREASED";
inline constexpr char menuExtraRemoved[] = "MENUEXTRAREMOVED";
} // namespace frontEnd

/// The distributed notification to the companion programs, and its objects.
namespace helperApp {
inline constexpr char notification[] = "Fenlock Helper App";
inline constexpr char configurationChanged[] = "_CONFIGURATIONCHANGED";
inline constexpr char settingsImported[] = "_SETTINGSIMPORTED";
inline constexpr char applicationChanged[] = "_APPLICATIONCHANGED";
} // namespace helperApp

/// The request that asks the shared daemon whether a product's daemon runs.
inline constexpr qint32 productStatusMessage = 3;
/// The request that asks it for a product's version.
inline constexpr qint32 productVersionMessage = 9;

/// The requests that the firewall daemon takes.
enum class MessageId : qint32 {
    GetConfigurationManager = 0,
    GetActiveConfigurationName = 1,
    SetActiveConfigurationName = 2,
    DeleteConfiguration = 3,
    RenameConfiguration = 4,
    DuplicateConfiguration = 5,
    GetWarehouse = 6,
    SetWarehouse = 7,
    GetDataVault = 8,
    SetDataVault = 9,
    GetPredefinedFirewall = 10,
    GetFirewall = 11,
    SetFirewall = 12,
    GetSettings = 13,
    SetSettings = 14,
    GetFriendList = 15,
    SetFriendList = 16,
    GetStopList = 17,
    SetStopList = 18,
    GetForbiddenAds = 19,
    SetForbiddenAds = 20,
    DeleteNetwork = 21,
    DeleteService = 22,
    SendLog = 23,
    GetLogExport = 24,
    SetLogExport = 25,
    GetTrafficExport = 26,
    SetTrafficExport = 27,
    GetTrafficThreshold = 28,
    SetTrafficThreshold = 29,
    ResetGauge = 30,
    ResetCookies = 31,
    CheckCommunication = 33,
    GetTrojanDerby = 36,
    SetTrojanDerby = 37,
    DeleteInterface = 38,
    ImportSettings = 39,
    ExportSettings = 40,
    ResetIPHistory = 41,
    GetFilteredApplicationList = 42,
    SetFilteredApplicationList = 43,
    GetMonitoredServices = 44,
    SetMonitoredServices = 45,
    GetCookiesServerList = 46,
    SetCookiesServerList = 47,
    GetAttackRecord = 48,
    ResetAttackRecord = 49,
};

/// "Would the firewall let this through?"
struct Communication {
    enum class Direction : quint32 { Incoming, Outgoing };

    Direction direction = Direction::Outgoing;
    /// Of the other side.
    quint32 address = 0;
    Protocol protocol = Protocol::TCP;
    quint16 port = 0;
    quint16 extra = 0;
};

void layout(auto& wire, RecordOf<Communication> auto& question)
{
    wire(question.direction, question.address, question.protocol, question.port, question.extra);
}

/// The payload of an import or export request.
struct SettingsFilePath {
    /// In the file system's encoding.
    QByteArray path;
};

void layout(auto& wire, RecordOf<SettingsFilePath> auto& file)
{
    wire.sized(file.path, Terminator::Counted);
}

} // namespace fenlock
