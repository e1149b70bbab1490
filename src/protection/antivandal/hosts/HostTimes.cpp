#include "protection/antivandal/hosts/HostTimes.h"

#include "model/records/HostLists.h"
#include "platform/Text.h"

#include <array>
#include <cmath>

namespace fenlock {
namespace {

QString antivandal(const char* key)
{
    return text(key, "Antivandal");
}

/// "1 day " or "3 days ", and nothing for none.
QString part(quint64 count, const char* one, const char* several)
{
    if (count == 0)
        return {};
    return count == 1 ? antivandal(one) : formatText(antivandal(several), count);
}

} // namespace

QString FLAntivandalUtilities::timeLeft(qint32 endDate, double now)
{
    if (endDate == permanentHost)
        return antivandal("Permanent host");
    const qint64 left = qint64(std::trunc(endDate - now));
    if (left <= 0)
        return antivandal("Exiting...");
    return formatText("%d:%.2d:%.2d:%.2d", left / 86400, left % 86400 / 3600, left % 3600 / 60, left % 60);
}

QString durationText(double seconds)
{
    const auto take = [&seconds](double unit) {
        const quint64 count = seconds > 0 ? quint64(seconds / unit) : 0;
        seconds -= double(count) * unit;
        return count;
    };
    QString text = part(take(86400.0), "1 day ", "%d days ");
    text += part(take(3600.0), "1 hour ", "%d hours ");
    text += part(take(60.0), "1 minute ", "%d minutes ");
    text += part(take(1.0), "1 second", "%d seconds");
    return text;
}

std::optional<qint64> periodSeconds(quint32 value, PeriodUnit unit)
{
    static constexpr std::array<qint64, 4> multipliers{1, 60, 3600, 86400};
    if (quint16(unit) >= multipliers.size())
        return {};
    return value * multipliers[quint16(unit)];
}

} // namespace fenlock
