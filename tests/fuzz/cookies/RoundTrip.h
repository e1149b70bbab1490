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

/// Whatever a format reads and then writes, it must read again with no cookie lost. From its second write on, it
/// must also write the same bytes each time: an Opera domain without cookies, for one, is shown once and then dropped.
inline int checkRoundTrip(const char* nickname, const uint8_t* data, size_t size)
{
    const CookieFormat& format = *TACookiesFactory::format(nickname);
    Result<CookieModel> model = format.read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    std::optional<QByteArray> written;
    for (int round = 0; model && round < 3; ++round) {
        const Result<QByteArray> bytes = format.write(*model);
        if (!bytes && round == 0)
            return 0; // A cookie too long for an Opera file's widths, for one
        if (!bytes)
            std::abort();
        Result<CookieModel> again = format.read(*bytes);
        if (!again || cookieCount(*again) != cookieCount(*model) || (round == 2 && *bytes != *written))
            std::abort();
        written = *bytes;
        model = std::move(again);
    }
    return 0;
}

} // namespace fenlock
