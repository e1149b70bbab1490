#include "platform/ConsoleUser.h"

#include "support/Testing.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <future>
#include <unistd.h>

namespace fenlock {
namespace {

using namespace test;

class FakeLogind : public QDBusVirtualObject {
public:
    /// By "<object> <interface> <property>".
    QVariantMap properties;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& request, const QDBusConnection& bus) override
    {
        const QString key = request.path() + ' ' + QVariant(request.arguments()).toStringList().join(' ');
        return properties.contains(key) &&
               bus.send(request.createReply(QVariant::fromValue(QDBusVariant(properties[key]))));
    }
};

QVariant reference(auto id, const char* object)
{
    QDBusArgument argument;
    argument << std::pair(id, QDBusObjectPath(object));
    return QVariant::fromValue(argument);
}

uid_t askOnAnotherConnection()
{
    auto answer = std::async(std::launch::async, [] {
        return consoleUser(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "asker"));
    });
    EXPECT_TRUE(waitUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return answer.get();
}

TEST(ConsoleUser, IsWhoeverIsLoggedInAtTheSeatOrElseTheRealUser)
{
    EXPECT_EQ(consoleUser(), getuid());

    FakeLogind logind;
    logind.properties = {
        {"/org/freedesktop/login1/seat/seat0 org.freedesktop.login1.Seat ActiveSession",
         reference(QString("2"), "/s2")},
        {"/s2 org.freedesktop.login1.Session User", reference(54321u, "/user")},
        {"/s2 org.freedesktop.login1.Session Class", "user"},
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.registerVirtualObject("/", &logind, QDBusConnection::SubPath) &&
                bus.registerService("org.freedesktop.login1"));
    EXPECT_EQ(askOnAnotherConnection(), 54321u);

    logind.properties["/s2 org.freedesktop.login1.Session Class"] = "greeter";
    EXPECT_EQ(askOnAnotherConnection(), getuid());
    bus.unregisterObject("/");
}

} // namespace
} // namespace fenlock
