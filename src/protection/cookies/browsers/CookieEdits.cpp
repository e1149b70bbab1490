#include "protection/cookies/browsers/CookieEdits.h"

#include "platform/Clock.h"

#include <QSet>

#include <algorithm>

namespace fenlock {

bool applyFields(Cookie& cookie, const CookieFields& fields, const CookieFormat& format)
{
    if (!std::ranges::all_of(QStringList{fields.name, fields.value, fields.path}, format.canHold))
        return false;
    cookie.name = fields.name;
    cookie.value = fields.value;
    cookie.path = fields.path;
    cookie.secure = fields.secure;
    if (fields.expires)
        cookie.expires = clampedExpiry(*fields.expires);
    return true;
}

bool canShorten(const Cookie& cookie, qint64 seconds)
{
    return cookie.expires && *cookie.expires - seconds > currentTime();
}

void removeCookies(CookieDomain& domain, const QList<int>& rows)
{
    const QSet<int> doomed(rows.begin(), rows.end());
    std::vector<Cookie> remaining;
    for (int row = 0; row < std::ssize(domain.cookies); ++row) {
        if (!doomed.contains(row))
            remaining.push_back(std::move(domain.cookies[size_t(row)]));
    }
    domain.cookies = std::move(remaining);
}

} // namespace fenlock
