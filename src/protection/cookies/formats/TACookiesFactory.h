#pragma once

#include "platform/FileCodes.h"
#include "platform/Result.h"
#include "protection/cookies/formats/CookieModel.h"

#include <span>

namespace fenlock {

/// One of the ways in which browsers keep their cookies.
struct CookieFormat {
    const char* nickname;
    /// Fails for anything damaged or cut short: a store read in part would lose the rest at the next write.
    Result<CookieModel> (*read)(const QByteArray& bytes);
    Result<QByteArray> (*write)(const CookieModel& model);
    /// Whether a name, value or path can be stored as it is.
    bool (*canHold)(const QString& text);

    /// Whether a store without cookies still counts as one. Otherwise it reads like a missing file.
    bool existsWhenEmpty = false;
    /// Whether the writer keeps a cookie's secure flag. The other formats have no place for it, or keep it in bytes
    /// of their own.
    bool storesSecure = false;
    std::optional<FileCodes> fileCodes;
    /// The store is this Internet Config preference, whatever path is given.
    const char* internetConfigKey = nullptr;
};

namespace TACookiesFactory {

std::span<const CookieFormat> formats();

/// Null for an unknown nickname; case counts.
const CookieFormat* format(const QString& nickname);

} // namespace TACookiesFactory
} // namespace fenlock
