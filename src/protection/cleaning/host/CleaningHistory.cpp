#include "protection/cleaning/host/CleaningHistory.h"

#include "platform/Clock.h"
#include "platform/UserDefaults.h"

#include <algorithm>

namespace fenlock {
namespace {

constexpr char historyKey[] = "Cleaning History";
constexpr char allKey[] = "All";
constexpr qint64 never = -1;
constexpr qint64 noBrowsers = -2;

qint64 earliest(const QVariantMap& times, const QStringList& browsers)
{
    QList<qint64> values;
    for (const QString& browser : browsers)
        values += times.value(browser, never).toLongLong();
    return values.isEmpty() ? noBrowsers : std::ranges::min(values);
}

} // namespace

void CleaningHistory::bringUpToDate(const CleaningPlugIns& plugIns)
{
    kinds_ = defaults_.value(historyKey).toMap();
    bool changed = !defaults_.contains(historyKey);
    for (const auto& plugIn : plugIns) {
        if (plugIn->kind.isEmpty())
            continue;
        changed |= !kinds_.contains(plugIn->kind);
        QVariantMap times = kinds_.value(plugIn->kind).toMap();
        for (const QString& browser : plugIn->browsers) {
            changed |= !times.contains(browser);
            times[browser] = times.value(browser, never);
        }
        times[allKey] = earliest(times, plugIn->browsers);
        kinds_[plugIn->kind] = times;
    }
    if (changed)
        save();
}

qint64 CleaningHistory::lastCleaningDate(const QString& kind, const QStringList& browsers) const
{
    return std::max<qint64>(0, earliest(kinds_.value(kind).toMap(), browsers));
}

void CleaningHistory::recordCleaning(const QString& kind, const QStringList& browsers)
{
    if (!kinds_.contains(kind))
        return;
    QVariantMap times = kinds_[kind].toMap();
    const qint64 now = currentTime();
    for (const QString& browser : browsers)
        times[browser] = now;
    times.remove(allKey);
    times.insert(allKey, earliest(times, times.keys()));
    kinds_[kind] = times;
    save();
}

void CleaningHistory::save()
{
    defaults_.setValue(historyKey, kinds_);
    defaults_.synchronize();
}

} // namespace fenlock
