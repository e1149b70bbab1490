#pragma once

#include <QtGlobal>

#include <optional>

namespace fenlock {

/// Seconds since 1970. All code asks here, so that a test can set the clock.
qint64 currentTime();
/// The same with its fraction.
double preciseTime();

/// Stops the clock at `time`, or, given none, returns to the system's.
void setFixedTime(std::optional<qint64> time);

} // namespace fenlock
