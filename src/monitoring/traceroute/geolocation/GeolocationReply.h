#pragma once

#include "monitoring/traceroute/geolocation/MapLocation.h"

#include <optional>
#include <vector>

namespace fenlock {

/// The page of the location service that places the comma-separated addresses of `targets`.
QString geolocationPath(const QString& targets);

/// What the service counts a request for `addresses` addresses as: one query to each started group of ten.
int numberOfQueryCountedByServer(int addresses);

/// The service says that it has been asked too often.
bool isLimitExceededReply(const QString& reply);

/// The places of a reply, in its order: a record begins at each "<p>", and one that is not sound gives none.
std::vector<MapLocation> parseServerOutput(const QString& reply);

/// One record: lines of a label, its value and "<BR>". Its status must be "OK", and it must have a place.
std::optional<MapLocation> parseString(QStringView record);

} // namespace fenlock
