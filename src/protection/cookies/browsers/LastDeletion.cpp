/*
 * Stores the time of a browser's last full cookie deletion under a key made from its name, and
 * finds the earliest such time among several browsers.
 */
#include "protection/cookies/browsers/LastDeletion.h"

#include "platform/Clock.h"
#include "platform/Text.h"
#include "platform/UserDefaults.h"

#include <algorithm>

namespace fenlock {
namespace {

QString deletionKey(const QString& browser)
{
    return formatText("Last %@ All cookies Deletion", browser);
}

} // namespace

void recordDeletion(UserDefaults& defaults, const QString& browser)
{
    defaults.setValue(deletionKey(browser), currentTime());
    defaults.synchronize();
}

qint64 lastDeletion(const UserDefaults& defaults, const QStringList& browsers)
{
    QList<qint64> times;
    for (const QString& browser : browsers)
        times += defaults.value(deletionKey(browser)).toLongLong();
    // One browser without a time brings the minimum to 0: 500 and 0 give 0, so the shared value is
    // returned instead.
    const qint64 earliest = times.isEmpty() ? 0 : std::ranges::min(times);
    return earliest != 0 ? earliest : defaults.value("lastCookieFilesDelete").toLongLong();
}

} // namespace fenlock
