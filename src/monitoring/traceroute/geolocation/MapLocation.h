#pragma once

#include <QString>

namespace fenlock {

/// Where the location service puts an address.
struct MapLocation {
    /// The first octet in the most significant byte.
    quint32 address = 0;
    /// Degrees, east positive.
    float longitude = 0;
    /// Degrees, north positive.
    float latitude = 0;
    QString city;
    QString state;
    QString country;

    bool operator==(const MapLocation&) const = default;
};

/// A place as it leaves the look-up: one hop of a route, located or still waiting for the service's answer.
struct LocationEntry {
    MapLocation location;
    /// Waits for the service's answer; no place is known yet.
    bool free = false;
    /// The hop's number in its route.
    int hop = 0;

    bool operator==(const LocationEntry&) const = default;
};

/// One address to locate: its dotted text and the number of its hop.
struct QueryEntry {
    QString address;
    int hop = 0;
};

} // namespace fenlock
