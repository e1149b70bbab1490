#pragma once

#include "protection/cookies/formats/TACookiesFactory.h"

#include <cstdlib>

namespace fenlock {

inline size_t cookieCount(const CookieModel& model)
{
    size_t count = 0;
    for (const CookieDomain& domain : model.domains)
        count += domain.cookies.size();
    return count;
}

/// Whatever a format reads and then writes, it must read again with no cookie lost.
inline int checkRoundTrip(const char* nickname, const uint8_t* data, size_t size)
{
    const CookieFormat& format = *TACookiesFactory::format(nickname);
    const Result<CookieModel> model = format.read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!model)
        return 0;
    if (const Result<QByteArray> bytes = format.write(*model)) {
        const Result<CookieModel> again = format.read(*bytes);
        if (!again || cookieCount(*again) != cookieCount(*model))
            std::abort();
    }
    return 0;
}

} // namespace fenlock
