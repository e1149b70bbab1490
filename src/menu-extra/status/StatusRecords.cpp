/*
 * Fetches the daemon's records and translates between them and the menu's icon and tags. The three
 * fetches fail independently, so a missing record only removes the ticks that depend on it.
 * tickedTags reads the switches and withSettingsSwitch changes them; a switch added to one needs
 * its counterpart in the other. Neither of these two contacts the daemon.
 */
#include "menu-extra/status/StatusRecords.h"

#include "platform/MessagePort.h"

namespace fenlock {
namespace {

// One menu item stands for both bits; tickedTags and withSettingsSwitch share this list so that
// they agree on which.
constexpr SurfSwitch informationSwitches[] = {SurfSwitch::HideInformation, SurfSwitch::HideReferer};

// Takes the request as a member pointer, so that one function serves every record type. A record
// is handed on only after success, never half filled.
template <class Record>
std::optional<Record> fetched(const DaemonClient& client, PortStatus (DaemonClient::*request)(Record&) const)
{
    Record record{};
    if ((client.*request)(record) != PortStatus::Success)
        return {};
    return record;
}

// The icon and the mode's tick both go through here, so they agree on which modes are known: 5 is
// shown, 6 gives none.
std::optional<int> shownMode(const StatusRecords& records)
{
    if (!records.settings)
        return {};
    const int mode = int(records.settings->firewallMode);
    return mode < modeIconCount ? std::optional(mode) : std::nullopt;
}

} // namespace

std::optional<StatusRecords> fetchStatusRecords(const DaemonClient& client)
{
    // Tells an absent daemon, which gives no records at all, from one whose single requests fail.
    if (!messagePortExists(ports::firewall))
        return {};
    return StatusRecords{
        .settings = fetched(client, &DaemonClient::FLMPGetSettings),
        .applicationList = fetched(client, &DaemonClient::FLMPGetFilteredApplicationList),
        .configurationManager = fetched(client, &DaemonClient::FLMPGetConfigurationManager),
    };
}

QString iconName(int index)
{
    // The order is that of the firewall modes, 0 to 5, with the icon for missing settings at index
    // 6.
    static const char* const names[] = {"FLMenunorestriction", "FLMenunoacces", "FLMenulocal", "FLMenuserver",
                                        "FLMenuclient",        "FLMenucustom",  "FLMenu"};
    // Clamping keeps any index inside the array: -1 gives the first name, 9 the last.
    return names[std::clamp(index, 0, noSettingsIcon)];
}

int iconIndex(const StatusRecords& records)
{
    return shownMode(records).value_or(noSettingsIcon);
}

QSet<int> tickedTags(const StatusRecords& records)
{
    QSet<int> ticked;
    // Active index 2 ticks tag 202; on the next lines, mode 3 ticks tag 103.
    if (const auto& manager = records.configurationManager)
        ticked << menuTag::configuration + manager->activeIndex;
    if (const auto mode = shownMode(records))
        ticked << menuTag::firewallMode + *mode;
    // This state lives in the application list, not in the settings, so withSettingsSwitch has no
    // case for its tag.
    if (records.applicationList && records.applicationList->mode.has(FLFilteredApplicationList::Mode::On))
        ticked << menuTag::applicationFiltering;
    if (const auto& settings = records.settings) {
        const auto tickIf = [&](int tag, bool on) {
            if (on)
                ticked << tag;
        };
        tickIf(menuTag::trojanFilter, settings->options.has(SettingsOption::TrojanFilter));
        tickIf(menuTag::dataFilter, settings->filterSwitches.has(FilterSwitch::Data));
        tickIf(menuTag::adFilter, settings->filterSwitches.has(FilterSwitch::Ads));
        tickIf(menuTag::cookieFilter, settings->surfSwitches.has(SurfSwitch::StopCookies));
        // Ticked only when both bits are set. With just one set the item appears off, and turning
        // it on sets both.
        tickIf(menuTag::informationFilter, std::ranges::all_of(informationSwitches, [&](SurfSwitch bit) {
                   return settings->surfSwitches.has(bit);
               }));
    }
    return ticked;
}

// Works on its own copy, so the caller's settings stay as they are until it uses the result.
std::optional<FLSettings> withSettingsSwitch(FLSettings settings, int tag, bool on)
{
    switch (tag) {
    case menuTag::trojanFilter:
        settings.options.set(SettingsOption::TrojanFilter, on);
        break;
    case menuTag::dataFilter:
        settings.filterSwitches.set(FilterSwitch::Data, on);
        break;
    case menuTag::adFilter:
        settings.filterSwitches.set(FilterSwitch::Ads, on);
        break;
    case menuTag::cookieFilter:
        settings.surfSwitches.set(SurfSwitch::StopCookies, on);
        break;
    case menuTag::informationFilter:
        for (SurfSwitch bit : informationSwitches)
            settings.surfSwitches.set(bit, on);
        break;
    default:
        // Configuration, firewall mode and application filtering tags end up here, as they are not
        // switches of the settings.
        return {};
    }
    return settings;
}

} // namespace fenlock
