/*
 * Puts together the state of a new installation: one configuration, the predefined objects, the
 * services for the gauges and two exports that never run. Nothing is read or stored here; the
 * caller gets a fresh value, which demoState() also uses as its base.
 */
#include "standin/content/FirstState.h"

#include "model/daemon/Envelope.h"
#include "standin/content/KnownTrojans.h"
#include "standin/content/PredefinedObjects.h"

namespace fenlock::standin {
namespace {

// Fields not named here keep their types' defaults, so the rule and host lists are left as a new
// Configuration has them. The known trojans, though, are all entered from the start.
Configuration firstConfiguration()
{
    return {.name = "Default",
            .settings = {.firewallMode = FirewallMode::NoRestrictions,
                         .pingSensitivity = 5,
                         .scanSensitivity = 5,
                         .synSensitivity = 5,
                         .stopPeriodValue = 20,
                         .stopPeriodUnit = PeriodUnit::Minutes},
            .trojanDerby = trojanSwitches()};
}

FLMonitoredServicesBase gaugeServices()
{
    using enum FLMonitoredService::Flag;

    // The gauges show the protected four at first, and find them by these names and places.
    FLMonitoredServicesBase base{{
        {.ports = {22}, .name = "SSH"},
        {.ports = {80, 443, 8080}, .flags = Protected, .name = "Web"},
        {.ports = {139, 445, 2049}, .name = "File Sharing"},
        {.ports = {515, 631, 9100}, .name = "Printing"},
        {.ports = {20, 21}, .flags = Protected, .name = "FTP"},
        {.ports = {119, 563}, .name = "News"},
        {.ports = {25, 110, 143, 465, 587, 993, 995}, .flags = Protected, .name = "Mail"},
        {.ports = {3389, 5900}, .name = "Remote Desktop"},
        {.ports = {3306, 5432}, .name = "Databases"},
        {.ports = {6881}, .name = "BitTorrent"},
        {.ports = {6667, 6697}, .name = "IRC"},
        {.ports = {23}, .name = "Telnet"},
        {.ports = {5190, 5222, 5223}, .flags = Protected, .name = "iChat/AIM/ICQ"},
    }};
    // The list has to reach gaugeSlotCount entries. Thirteen are named above, and free ones make
    // up the rest, so a service added above takes the place of a free one.
    while (base.services.count() < gaugeSlotCount)
        base.services.add({.flags = Free});
    return base;
}

} // namespace

State firstState()
{
    // One value serves both exports. It has a format although its period is Never, so the format
    // is already set if only the period is changed.
    const PeriodicExport noExport{.format = fourCharacterCode("text"), .periodKind = PeriodKind::Never};
    return {.configurations = {firstConfiguration()},
            .warehouse = predefinedObjects(),
            .gaugeServices = gaugeServices(),
            .logExport = {noExport},
            .trafficExport = {noExport}};
}

} // namespace fenlock::standin
