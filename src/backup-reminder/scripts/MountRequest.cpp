#include "backup-reminder/scripts/MountRequest.h"

#include "platform/Desktop.h"
#include "platform/Volumes.h"

#include <QUrl>

namespace fenlock {

Result<> MountRequest::run() const
{
    QUrl location(url);
    if (!location.isValid() || location.isRelative())
        return Error{"The address of the volume is not valid"};
    if (!user.isEmpty()) {
        location.setUserName(user);
        location.setPassword(password);
    }
    if (kind == Kind::MountVolume)
        return mountVolume(location);

    // Whatever opens the location gets it on its command line, so only a mount can take the password. Where that
    // fails, as for a protocol that has no volumes, the user is asked.
    if (!location.password().isEmpty())
        std::ignore = mountVolume(location);
    return openUrl(location.adjusted(QUrl::RemovePassword));
}

QString volumeUrl(const QString& protocol, const QString& connectionPath, const QString& user, const QString& password)
{
    QByteArray login = QUrl::toPercentEncoding(user);
    if (!user.isEmpty() && !password.isEmpty())
        login += ':' + QUrl::toPercentEncoding(password);
    if (!user.isEmpty())
        login += '@';
    return protocol + "://" + login + connectionPath;
}

MountRequest mountRequestFor(const QString& protocol, const QString& connectionPath, const QString& user,
                             const QString& password)
{
    using enum MountRequest::Kind;
    if (protocol == "http" || protocol == "afp")
        return {MountVolume, volumeUrl(protocol, connectionPath), user, user.isEmpty() ? QString() : password};
    return {protocol == "smb" ? MountVolume : OpenLocation, volumeUrl(protocol, connectionPath, user, password)};
}

} // namespace fenlock
