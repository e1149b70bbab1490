#pragma once

#include <QVariantList>

namespace fenlock {

/// The earliest time that one of the active entries of a script's "Scheduling" gives; 0 when none gives one.
/// All times are seconds since 1970.
qint64 nextScheduledTime(const QVariantList& entries, qint64 lastRun, qint64 now);

} // namespace fenlock
