#include "backup-reminder/scripts/Schedule.h"

#include "backup-reminder/scripts/StoredValues.h"

#include <QDateTime>

namespace fenlock {
namespace {

constexpr qint64 minute = 60;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;
constexpr qint64 week = 7 * day;

constexpr int timeOfDayType = 0;
constexpr int everyDay = 0;

/// "Data1" is the weekday (1 Monday to 7 Sunday), "Data2" the hour and "Data3" the minute.
/// The offset from UTC that is in force now counts for the result too.
qint64 nextTimeOfDay(const QVariantMap& entry, qint64 now)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(now);
    const qint64 midnight = now - local.time().msecsSinceStartOfDay() / 1000;
    const int weekday = integerValue(entry["Data1"]);
    const int dayOffset = weekday == everyDay ? 0 : weekday % 7 - local.date().dayOfWeek() % 7;

    const qint64 candidate =
        midnight + dayOffset * day + integerValue(entry["Data2"]) * hour + integerValue(entry["Data3"]) * minute;
    return candidate >= now ? candidate : candidate + (weekday == everyDay ? day : week);
}

/// "Data1" is the unit, "Data2" the number of units between two runs.
std::optional<qint64> nextPeriod(const QVariantMap& entry, qint64 lastRun, qint64 now)
{
    const QString unit = entry["Data1"].toString();
    const qint64 period = integerValue(entry["Data2"]) * (unit == "Minute" ? minute : unit == "Hour" ? hour : day);
    if (period <= 0)
        return {};
    return now < lastRun ? lastRun : lastRun + ((now - lastRun) / period + 1) * period;
}

} // namespace

qint64 nextScheduledTime(const QVariantList& entries, qint64 lastRun, qint64 now)
{
    qint64 best = 0;
    for (const QVariant& element : entries) {
        const QVariantMap entry = element.toMap();
        if (!flagValue(entry["Activation"]))
            continue;
        const auto time =
            integerValue(entry["Type"]) == timeOfDayType ? nextTimeOfDay(entry, now) : nextPeriod(entry, lastRun, now);
        if (time && (best == 0 || *time < best))
            best = *time;
    }
    return best;
}

} // namespace fenlock
