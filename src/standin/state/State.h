#pragma once

#include "model/records/Records.h"

namespace fenlock::standin {

/// The records that change when the user switches to another configuration.
struct Configuration {
    ConfigurationName name;
    FLSettings settings;
    FLFirewall firewall;
    FLFriendList friendList;
    FLStopList stopList;
    FLTrojanDerby trojanDerby;
    FLFilteredApplicationList applications;
    FLForbiddenAds forbiddenAds;
    FLCookiesServerList cookieServers;
};

void layout(auto& wire, RecordOf<Configuration> auto& configuration)
{
    wire(configuration.name, configuration.settings, configuration.firewall, configuration.friendList);
    wire(configuration.stopList, configuration.trojanDerby, configuration.applications);
    wire(configuration.forbiddenAds, configuration.cookieServers);
}

/// All that the stand-in remembers, but for its two logs.
struct State {
    RecordList<Configuration> configurations;
    /// Always names one of the configurations.
    quint16 activeIndex = 0;

    FLNAndSWarehouse warehouse;
    FLDataVault dataVault;
    FLMonitoredServicesBase gaugeServices;
    FLLogExportStruct logExport;
    FLTrafficExportStruct trafficExport;
    FLTrafficThresholdStruct trafficThreshold;

    // These two tell of this computer, so importing settings leaves them alone.
    FLAttackRecord attacks;
    quint32 lastCookieReset = 0;

    Configuration& active() { return configurations[activeIndex]; }
    const Configuration& active() const { return configurations[activeIndex]; }
};

void layout(auto& wire, RecordOf<State> auto& state)
{
    wire(state.configurations, state.activeIndex, state.warehouse, state.dataVault, state.gaugeServices);
    wire(state.logExport, state.trafficExport, state.trafficThreshold, state.attacks, state.lastCookieReset);
}

} // namespace fenlock::standin
