/*
 * Holds a clock time as three plain numbers, midnight by default, without checking ranges.
 */
#pragma once

namespace fenlock {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const TimeOfDay&) const = default;
};

} // namespace fenlock
