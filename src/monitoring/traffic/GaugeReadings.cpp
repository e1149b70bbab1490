/*
 * Turns the totals of a counter into a rate and a needle position. Each reading that take accepts
 * goes into a ring of ten, from which the rate is measured; the needle then moves one step at
 * most, starting from the scale and sweep of the reading before.
 */
#include "monitoring/traffic/GaugeReadings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace fenlock {
namespace {

constexpr double shortestInterval = 0.1;
constexpr double clockJump = 2;
constexpr int needleStep = 16;
constexpr double scaleStep = 1.21901;

void moveNeedle(GaugeReadings::Reading& reading, double velocity)
{
    // At scale 512, a rate of 512 gives level 128. From 0 the needle moves to 16 and the scale
    // grows to 624, which brings the next level down to 105, so the two approach each other.
    const double level = std::trunc(velocity * 8 / reading.scale * needleStep);
    double scale = reading.scale;
    if (level > reading.radius) {
        reading.radius += needleStep;
        scale *= scaleStep;
    } else if (level < reading.radius || level == 0) {
        // Level 0 counts even when the needle is at 0, or the scale would stay large after the
        // traffic stops.
        reading.radius -= needleStep;
        scale /= scaleStep;
    }
    reading.radius = std::clamp(reading.radius, 0, GaugeReadings::fullSweep);
    reading.scale = qint32(std::clamp<double>(scale, GaugeReadings::smallestScale, std::numeric_limits<qint32>::max()));
}

} // namespace

void GaugeReadings::reset(double time, quint64 total)
{
    *this = {};
    history_.front() = {time, total};
}

bool GaugeReadings::take(double time, quint64 total, bool display)
{
    const Reading previous = currentHistory();
    if (time - previous.time < -clockJump) {
        history_[index_].time = time - 1;
        display = false;
    }
    if (display && time - previous.time < shortestInterval)
        return false;
    if (previous.total > total) { // Unlike other changes, this one would never be drawn later.
        // Without the restart, the unsigned difference of the totals would wrap round to a huge
        // rate.
        reset(time, total);
        return display;
    }

    index_ = (index_ + 1) % history_.size();
    Reading& newest = history_[index_] = {time, total, previous.scale, previous.radius};
    const double oldVelocity = std::exchange(velocity_, measureVelocity());
    moveNeedle(newest, velocity_);
    return display && (total != previous.total || velocity_ != oldVelocity || newest.radius != previous.radius);
}

// Measures from the oldest reading of the last second, or from the previous one when even that is older.
double GaugeReadings::measureVelocity() const
{
    const Reading& newest = currentHistory();
    size_t age = 1;
    while (age + 1 < history_.size() && back(age).time >= newest.time - 1 && back(age + 1).time >= newest.time - 1)
        ++age;
    const double interval = newest.time - back(age).time;
    // With readings at 8.8, 9.2, 9.6 and 10.0 s, the one at 9.2 is used: a gain of 3200 bytes over
    // 0.8 s gives 4000.
    return interval >= shortestInterval ? double(newest.total - back(age).total) / interval : 0;
}

} // namespace fenlock
