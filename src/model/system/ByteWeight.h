#pragma once

#include <QtGlobal>

namespace fenlock {

/// A byte count as it is shown: 1536 bytes are 1 kilobyte and 50 hundredths.
struct ByteWeight {
    enum Unit { Kilobytes, Megabytes, Gigabytes, Terabytes, Petabytes };

    quint64 whole = 0;
    int hundredths = 0;
    Unit unit = Kilobytes;

    bool operator==(const ByteWeight&) const = default;
};

/// Chooses the smallest unit (of 1024) in which the whole part has at most three digits. Nothing is rounded up.
constexpr ByteWeight TAByteWeightHarmonize(quint64 bytes, ByteWeight::Unit largest = ByteWeight::Petabytes)
{
    int unit = ByteWeight::Kilobytes;
    for (; bytes / 1024 > 999 && unit < largest; ++unit)
        bytes /= 1024;
    return {bytes / 1024, int(bytes % 1024 * 100 / 1024), ByteWeight::Unit(unit)};
}

} // namespace fenlock
