#pragma once

#include "platform/Result.h"

namespace fenlock {

/// How a network volume is reached. It holds the password in the clear, so it is never logged or shown.
struct MountRequest {
    enum class Kind { MountVolume, OpenLocation };

    Kind kind = Kind::MountVolume;
    QString url;
    /// Only for the protocols whose login is not part of the URL.
    QString user;
    QString password;

    /// Carries the request out through the desktop, and waits until the volume is mounted.
    Result<> run() const;

    bool operator==(const MountRequest&) const = default;
};

/// "<protocol>://<user>:<password>@<connection path>", without the parts of the login that are empty.
QString volumeUrl(const QString& protocol, const QString& connectionPath, const QString& user = {},
                  const QString& password = {});

MountRequest mountRequestFor(const QString& protocol, const QString& connectionPath, const QString& user,
                             const QString& password);

} // namespace fenlock
