/*
 * Picks the top value of a traffic chart's scale and writes values in a fitting unit, which unitOf
 * finds by size for all of them.
 */
#include "monitoring/traffic/charts/TrafficScale.h"

#include "platform/Text.h"

#include <array>
#include <limits>

namespace fenlock {
namespace {

constexpr std::array byteUnits{"B/s", "KB/s", "MB/s", "GB/s", "TB/s"};
constexpr std::array bitUnits{"b/s", "kb/s", "Mb/s", "Gb/s", "Tb/s"};

struct Unit {
    size_t index = 0;
    quint64 size = 1;
};

quint64 baseOf(bool bits)
{
    return bits ? 1000 : 1024;
}

/// The largest that `value` fills.
Unit unitOf(quint64 value, bool bits)
{
    Unit unit;
    // Dividing instead of multiplying the limit keeps this from overflowing, and the last unit
    // takes whatever is larger. 1536000 bytes pass KB/s, as 1500 is not below 1024, and stop at
    // MB/s.
    while (value / unit.size >= baseOf(bits) && unit.index + 1 < byteUnits.size())
        unit = {unit.index + 1, unit.size * baseOf(bits)};
    return unit;
}

QString nameOf(Unit unit, bool bits)
{
    return text((bits ? bitUnits : byteUnits)[unit.index]);
}

} // namespace

quint64 TrafficScale::top(quint64 maximum) const
{
    quint64 magnitude = unitOf(maximum, bits).size;
    while (maximum / magnitude > 9)
        magnitude *= 10;
    if (magnitude > std::numeric_limits<quint64>::max() / 10)
        return maximum;
    // 20000 bytes have the magnitude 10240 and give 51200, whose half, 25600, still lies above
    // them and is taken. A maximum of 0 gives 5, which is not halved.
    const quint64 result = magnitude * (maximum / magnitude <= 4 ? 5 : 10);
    return result > 5 && result / 2 > maximum ? result / 2 : result;
}

QString TrafficScale::label(quint64 top) const
{
    return QString::number(top / unitOf(top, bits).size);
}

QString TrafficScale::unit(quint64 top) const
{
    return nameOf(unitOf(top, bits), bits);
}

QString TrafficScale::valueText(quint64 value, quint64 top) const
{
    Unit shown = unitOf(top, bits);
    // Under a top of 5 MB/s, 5000 bytes would read as 0.00, so they are written as 4.88 KB/s.
    if (shown.index > 0 && double(value) / double(shown.size) < 0.01)
        shown = {shown.index - 1, shown.size / baseOf(bits)};
    return formatText("%.2f %@", double(value) / double(shown.size), nameOf(shown, bits));
}

} // namespace fenlock
