#pragma once

#include "monitoring/traceroute/geolocation/MapLocation.h"

#include <array>
#include <optional>
#include <vector>

namespace fenlock {

/// Every place learnt while the program runs, so that an address is asked for once. Nothing is ever removed but
/// by `init`.
class FLMapLocationHashTable {
public:
    static constexpr int bucketCount = 256;

    /// The sum of the address's octets, modulo 256.
    static int computeHashCode(quint32 address);

    void init();

    /// Appends the place to its bucket. An older place of the same address is kept, and is the one found.
    const MapLocation& insertRecord(MapLocation location);

    /// The first place of the address in its bucket.
    std::optional<MapLocation> getRecord(quint32 address) const;

private:
    std::array<std::vector<MapLocation>, bucketCount> buckets_;
};

} // namespace fenlock
