#pragma once

namespace fenlock {

enum class Tab { Firewall, Antivandal, Filters, Monitoring, Updates, Overview };

/// A pane's address: its tab × 100 + its place in that tab.
enum class Pane {
    Rules = 0,
    Log,
    Trojans,

    Options = 100,
    Alerts,
    StopList,
    TrustedGroup,
    Applications,

    DataVault = 200,
    Banners,
    Cookies,
    Cleaning,
    Surf,

    Traffic = 300,
    Network,
    Whois,
    Traceroute,

    Updates = 400,
    Overview = 500,
};

constexpr Tab tabOf(Pane pane)
{
    return Tab(int(pane) / 100);
}

} // namespace fenlock
