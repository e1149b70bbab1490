/*
 * Gives the system's time unless a fixed one is set.
 */
#include "platform/Clock.h"

#include <QDateTime>

#include <atomic>
#include <limits>

namespace fenlock {
namespace {

constexpr qint64 notFixed = std::numeric_limits<qint64>::min();
std::atomic<qint64> fixedTime = notFixed;

} // namespace

qint64 currentTime()
{
    // Read once, so that the comparison and the result agree even if another thread sets the clock
    // in between.
    const qint64 time = fixedTime;
    return time == notFixed ? QDateTime::currentSecsSinceEpoch() : time;
}

double preciseTime()
{
    const qint64 time = fixedTime;
    return time == notFixed ? double(QDateTime::currentMSecsSinceEpoch()) / 1000 : double(time);
}

void setFixedTime(std::optional<qint64> time)
{
    fixedTime = time.value_or(notFixed);
}

} // namespace fenlock
