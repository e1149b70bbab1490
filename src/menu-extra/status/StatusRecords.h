#pragma once

#include "model/daemon/DaemonClient.h"

#include <QSet>

#include <optional>

namespace fenlock {

/// What the status menu shows of the daemon. A record whose fetch failed is absent.
struct StatusRecords {
    std::optional<FLSettings> settings;
    std::optional<FLFilteredApplicationList> applicationList;
    std::optional<FLConfigurationManager> configurationManager;
};

/// Probes the daemon and fetches the three records, which blocks. None when the daemon's port is absent.
std::optional<StatusRecords> fetchStatusRecords(const DaemonClient& client);

/// The tags of the menu's items, by which the records are read and changed.
namespace menuTag {
/// Plus the index of the configuration.
inline constexpr int configuration = 200;
/// Plus the firewall mode.
inline constexpr int firewallMode = 100;
inline constexpr int applicationFiltering = 47;
inline constexpr int trojanFilter = 48;
inline constexpr int dataFilter = 50;
inline constexpr int adFilter = 51;
inline constexpr int cookieFilter = 52;
inline constexpr int informationFilter = 53;
} // namespace menuTag

/// The icons by firewall mode, and the one without settings (or with a mode that we don't know).
inline constexpr int modeIconCount = 6;
inline constexpr int noSettingsIcon = 6;
QString iconName(int index);
int iconIndex(const StatusRecords& records);

/// The tags of the items that are ticked.
QSet<int> tickedTags(const StatusRecords& records);

/// The settings with the switch of `tag` turned on or off; none for a tag that names no switch of the settings.
std::optional<FLSettings> withSettingsSwitch(FLSettings settings, int tag, bool on);

} // namespace fenlock
