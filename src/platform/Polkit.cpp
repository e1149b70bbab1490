/*
 * Asks polkit's authority over the system bus whether this process may carry out an action, and
 * ends a grant that polkit remembers. Both calls build their message with `request`. A check names
 * this process by its bus name, and `answerIn` unpacks the reply, including the identifier that
 * `revoke` needs later.
 */
#include "platform/Polkit.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>

#include <limits>

namespace fenlock::polkit {
namespace {

using Details = QMap<QString, QString>;

// Qt takes the largest int as no time limit. With the default limit the call could end while the
// user is still typing a password.
constexpr int noTimeout = std::numeric_limits<int>::max();

QDBusMessage request(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall("org.freedesktop.PolicyKit1", "/org/freedesktop/PolicyKit1/Authority",
                                       "org.freedesktop.PolicyKit1.Authority", method);
    message.setArguments(arguments);
    return message;
}

/// Unlike a process id, a bus name is never given to anybody else.
QVariant subjectFor(const QDBusConnection& bus)
{
    QDBusArgument subject;
    subject.beginStructure();
    subject << QString("system-bus-name") << QVariantMap{{"name", bus.baseService()}};
    subject.endStructure();
    return QVariant::fromValue(subject);
}

// Reads the members in the order of the signature "(bba{ss})". A missing identifier becomes an
// empty string.
Answer answerIn(const QDBusArgument& result)
{
    bool authorized = false;
    bool couldAsk = false;
    Details details;
    result.beginStructure();
    result >> authorized >> couldAsk >> details;
    result.endStructure();
    return {authorized ? Verdict::Granted : Verdict::Refused, details.value("polkit.temporary_authorization_id")};
}

} // namespace

Result<Answer> checkAuthorization(const QString& action, Interaction interaction)
{
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return Error{"Cannot reach polkit: " + bus.lastError().message()};

    // Qt can marshal the string map, a{ss}, only once its type is registered. Repeating this at
    // each check does no harm.
    qDBusRegisterMetaType<Details>();
    const QVariantList arguments{subjectFor(bus), action, QVariant::fromValue(Details()), uint(interaction), QString()};
    const QDBusMessage reply = bus.call(request("CheckAuthorization", arguments), QDBus::BlockWithGui, noTimeout);
    // The signature is compared before unpacking, so an error reply falls through to the tests of
    // its message.
    if (reply.signature() == "(bba{ss})")
        return answerIn(reply.arguments().constFirst().value<QDBusArgument>());
    if (reply.errorMessage().endsWith("is not registered")) // This error has no name of its own.
        return Answer{Verdict::UnknownAction};
    return Error{"Cannot reach polkit: " + reply.errorMessage()};
}

void revoke(const QString& keptAuthorization)
{
    QDBusConnection::systemBus().call(request("RevokeTemporaryAuthorizationById", {keptAuthorization}));
}

} // namespace fenlock::polkit
