#pragma once

#include <QString>

namespace fenlock {

/// The units of a traffic chart: bytes per second in steps of 1024, or bits per second in steps of 1000.
struct TrafficScale {
    bool bits = false;

    /// The next 2.5, 5 or 10 times a power of ten above `maximum`, in the unit of its size.
    quint64 top(quint64 maximum) const;
    /// A top value in whole units, and that unit.
    QString label(quint64 top) const;
    QString unit(quint64 top) const;
    /// A value in the unit of `top`, or the one below when it would read as nothing: "1.50 KB/s".
    QString valueText(quint64 value, quint64 top) const;
};

} // namespace fenlock
