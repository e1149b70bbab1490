#include "platform/ConsoleUser.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusReply>

#include <optional>
#include <unistd.h>

namespace fenlock {
namespace {

constexpr int timeoutMs = 5000;

QVariant property(const QDBusConnection& bus, const QString& object, const QString& kind, const QString& name)
{
    auto request =
        QDBusMessage::createMethodCall("org.freedesktop.login1", object, "org.freedesktop.DBus.Properties", "Get");
    request << "org.freedesktop.login1." + kind << name;
    return QDBusReply<QVariant>(bus.call(request, QDBus::Block, timeoutMs)).value();
}

/// logind refers to a session or a user by a pair of its id and its object.
template <class Id>
std::optional<std::pair<Id, QDBusObjectPath>> referenceIn(const QVariant& value)
{
    if (!value.canConvert<QDBusArgument>())
        return {};
    return qdbus_cast<std::pair<Id, QDBusObjectPath>>(value);
}

} // namespace

uid_t consoleUser(const QDBusConnection& bus)
{
    const auto session =
        referenceIn<QString>(property(bus, "/org/freedesktop/login1/seat/seat0", "Seat", "ActiveSession"));
    if (!session || session->first.isEmpty())
        return getuid();

    // The login screen has a session too, of another class.
    const QString object = session->second.path();
    const bool loggedIn = property(bus, object, "Session", "Class").toString().startsWith("user");
    const auto user = referenceIn<uint>(property(bus, object, "Session", "User"));
    return loggedIn && user ? user->first : getuid();
}

} // namespace fenlock
