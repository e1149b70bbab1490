#pragma once

#include "protection/cookies/formats/StoredText.h"
#include "protection/cookies/formats/TACookiesFactory.h"

namespace fenlock {

/// What the user can change of a cookie.
struct CookieFields {
    QString name;
    QString value;
    QString path;
    std::optional<qint64> expires; ///< None leaves the expiry as it is.
    bool secure = false;
};

/// False, with nothing changed, when the format cannot hold one of the texts.
[[nodiscard]] bool applyFields(Cookie& cookie, const CookieFields& fields, const CookieFormat& format);

/// Whether the cookie would still be valid if it expired that much earlier.
bool canShorten(const Cookie& cookie, qint64 seconds);

void removeCookies(CookieDomain& domain, const QList<int>& rows);

} // namespace fenlock
