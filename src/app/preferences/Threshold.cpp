/*
 * Converts between bytes and a whole number with a unit; showing rounds down, so a way there and
 * back can lose bytes.
 */
#include "app/preferences/Threshold.h"

namespace fenlock {

ThresholdDisplay thresholdDisplay(quint64 threshold)
{
    constexpr int divisions = 3;
    ThresholdDisplay display{threshold, 0};
    // This first division reaches kilobytes, which are unit 0, so the unit stays: 5,242,880
    // becomes 5,120 here, then 5 with unit 1 in the loop.
    if (display.value > 1023)
        display.value /= 1024;
    for (int made = 1; made < divisions && display.value > 1023; ++made) {
        display.value /= 1024;
        ++display.unit;
    }
    return display;
}

quint64 thresholdBytes(quint64 value, int unit)
{
    quint64 bytes = value;
    for (int power = 0; power <= unit; ++power)
        bytes *= 1024;
    return bytes;
}

} // namespace fenlock
