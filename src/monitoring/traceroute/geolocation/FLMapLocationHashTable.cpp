/*
 * Keeps places in buckets chosen by a sum of the address's octets, and searches a bucket from its
 * oldest entry.
 */
#include "monitoring/traceroute/geolocation/FLMapLocationHashTable.h"

#include <algorithm>

namespace fenlock {

int FLMapLocationHashTable::computeHashCode(quint32 address)
{
    return int(((address >> 24) + ((address >> 16) & 0xFF) + ((address >> 8) & 0xFF) + (address & 0xFF)) % bucketCount);
}

void FLMapLocationHashTable::init()
{
    for (std::vector<MapLocation>& bucket : buckets_)
        bucket.clear();
}

const MapLocation& FLMapLocationHashTable::insertRecord(MapLocation location)
{
    std::vector<MapLocation>& bucket = buckets_[size_t(computeHashCode(location.address))];
    bucket.push_back(std::move(location));
    // The reference holds only until the bucket next grows or is cleared; copy the place to keep
    // it.
    return bucket.back();
}

std::optional<MapLocation> FLMapLocationHashTable::getRecord(quint32 address) const
{
    const std::vector<MapLocation>& bucket = buckets_[size_t(computeHashCode(address))];
    const auto found = std::ranges::find(bucket, address, &MapLocation::address);
    return found != bucket.end() ? std::optional(*found) : std::nullopt;
}

} // namespace fenlock
