#pragma once

#include "model/records/Wire.h"

namespace fenlock {

/// The first five are indexes into the predefined firewalls. The daemon may send any other value too.
enum class FirewallMode : quint16 { NoRestrictions, NoNetwork, ClientLocalServer, ServerOnly, ClientOnly, Customized };

enum class SettingsOption : quint32 {
    // The nine detection switches, numbered as their check boxes are. What each detects is the daemon's affair.
    Detection0 = 0x1,
    Detection1 = 0x4,
    Detection2 = 0x8,
    Detection3 = 0x10,
    Detection4 = 0x20,
    Detection5 = 0x40,
    Detection6 = 0x2,
    Detection7 = 0x80,
    Detection8 = 0x1000,

    /// Set: an attack raises a dialog. Clear: the attacker goes into the stop list for the stop period.
    AlertDialog = 0x100,
    AlertSound = 0x200,
    AlertMail = 0x400,
    AlertInFront = 0x800,
    AlertSpeech = 0x100000,
    AlertAdministrator = 0x200000,

    TrojanFilter = 0x2000,
};

enum class FilterSwitch : quint16 { Data = 0x1, Ads = 0x4 };
enum class SurfSwitch : quint16 { StopCookies = 0x1, CountCookies = 0x2, HideInformation = 0x4, HideReferer = 0x8 };
enum class PeriodUnit : quint16 { Seconds, Minutes, Hours, Days, Infinite };

/// The switches of a configuration: all of it that is not a rule or a list.
struct FLSettings {
    Bits<SettingsOption> options;
    FirewallMode firewallMode = FirewallMode::NoRestrictions;
    Bits<FilterSwitch> filterSwitches;
    Bits<SurfSwitch> surfSwitches;
    /// 1 to 10.
    quint16 pingSensitivity = 0;
    quint16 scanSensitivity = 0;
    quint16 synSensitivity = 0;
    FixedText<512> alertSound;
    quint16 stopPeriodValue = 0;
    PeriodUnit stopPeriodUnit = PeriodUnit::Seconds;
    FixedText<256> mailSender;
    FixedText<2048> mailRecipients;
    FixedText<256> smtpServer;
    FixedText<256> name;

    bool operator==(const FLSettings&) const = default;
};

void layout(auto& wire, RecordOf<FLSettings> auto& settings)
{
    if (wire.isFull())
        wire(settings.name);
    wire(settings.options, settings.firewallMode);
    if (wire.isFull()) {
        wire(settings.stopPeriodValue, settings.stopPeriodUnit, settings.alertSound);
        wire(settings.mailSender, settings.mailRecipients, settings.smtpServer);
    }
    wire(settings.filterSwitches, settings.surfSwitches);
    wire(settings.pingSensitivity, settings.scanSensitivity, settings.synSensitivity);
}

} // namespace fenlock
