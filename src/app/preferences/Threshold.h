#pragma once

// How the traffic threshold, in bytes, is shown as a number and a unit.

#include <QtGlobal>

namespace fenlock {

/// The preference panel's units: 0 kilobytes, 1 megabytes, 2 gigabytes.
struct ThresholdDisplay {
    quint64 value = 0;
    int unit = 0;

    bool operator==(const ThresholdDisplay&) const = default;
};

/// A threshold below a kilobyte shows as that many kilobytes; none is rounded up.
ThresholdDisplay thresholdDisplay(quint64 threshold);

/// `value` × 1024 to the power of (`unit` + 1).
quint64 thresholdBytes(quint64 value, int unit);

} // namespace fenlock
