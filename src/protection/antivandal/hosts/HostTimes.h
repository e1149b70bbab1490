#pragma once

#include "model/records/Settings.h"

#include <QString>

namespace fenlock {

namespace FLAntivandalUtilities {
/// "Permanent host", "Exiting..." once the end has passed, or the days, hours, minutes and seconds left.
QString timeLeft(qint32 endDate, double now);
} // namespace FLAntivandalUtilities

/// A duration in words, such as "2 days 1 hour 5 seconds"; empty under one second.
QString durationText(double seconds);

/// The seconds of a period of `value` units; none for "Infinite".
std::optional<qint64> periodSeconds(quint32 value, PeriodUnit unit);

} // namespace fenlock
