#include "platform/MessagePort.h"
#include "platform/MessagePortServer.h"
#include "platform/Notifications.h"
#include "platform/PortSocket.h"

#include "support/Testing.h"

#include <QProcess>
#include <QThread>

#include <sys/socket.h>

namespace fenlock {
namespace {

using namespace test;
using namespace std::chrono_literals;

FileDescriptor rawSocket(const QString& name, int (*attach)(int, const sockaddr*, socklen_t))
{
    const sockaddr_un address = *port::addressOf(name);
    FileDescriptor socket = port::newSocket();
    EXPECT_EQ(attach(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return socket;
}

QByteArray echo(const QByteArray& request)
{
    return request;
}

TEST(MessagePort, AStaleSocketIsNoPortAndDoesNotKeepAServerOut)
{
    EXPECT_EQ(sendToPort("Port", "x", 1s), PortStatus::NoSuchPort);
    rawSocket("Port", bind);
    EXPECT_FALSE(messagePortExists("Port"));
    EXPECT_EQ(requestFromPort("Port", "x", 1s).status, PortStatus::NoSuchPort);

    const auto server = MessagePortServer::open("Port", echo);
    EXPECT_FALSE(MessagePortServer::open("Port", echo));
    EXPECT_EQ(requestFromPort("Port", "x", 20s).bytes, "x");
}

TEST(MessagePort, ASilentServerTimesOutAndOneThatDiesIsAnError)
{
    FileDescriptor listener = rawSocket("Port", bind);
    listen(listener.get(), 8);
    EXPECT_EQ(requestFromPort("Port", "x", 60ms).status, PortStatus::ReceiveTimeout);

    bool timerRan = false;
    QTimer::singleShot(0, [&] {
        timerRan = true;
        listener = FileDescriptor();
    });
    EXPECT_EQ(sendToPort("Port", QByteArray(8 << 20, 'x'), 60ms), PortStatus::SendTimeout);
    EXPECT_FALSE(timerRan) << "a one-way request must not run the event loop";
    EXPECT_EQ(requestFromPort("Port", "x", 20s).status, PortStatus::TransportError);
}

TEST(MessagePort, RequestsTakeEffectInOrderPastAStalledClient)
{
    QByteArray seen;
    const auto server = MessagePortServer::open("Port", [&](const QByteArray& request) {
        seen += request.front();
        return request;
    });
    const FileDescriptor stalled = rawSocket("Port", connect);
    ASSERT_EQ(write(stalled.get(), "?", 1), 1);

    const QByteArray large(4 << 20, 'c');
    PortReply reply;
    const std::unique_ptr<QThread> client(QThread::create([&] {
        sendToPort("Port", QByteArray(4 << 20, 'a'), 20s);
        messagePortExists("Port");
        sendToPort("Port", "b", 20s);
        reply = requestFromPort("Port", large, 20s);
    }));
    client->start();
    ASSERT_TRUE(waitUntil([&] { return client->isFinished(); }));
    client->wait();
    EXPECT_EQ(seen, "abc");
    EXPECT_TRUE(reply.bytes == large);
}

TEST(Notifications, ReachTheirObserversFromAnySender)
{
    QStringList seen;
    QObject context;
    observeDistributedNotification("Name", "ONE", &context, [&] { seen << "one"; });
    observeDistributedNotification("Name", {}, &context, [&] { seen << "any"; });
    observeDistributedNotification("Name", {}, std::make_unique<QObject>().get(), [&] { seen << "gone"; });

    postDistributedNotification("Other", "ONE");
    postDistributedNotification("Name", "TWO");
    ASSERT_TRUE(waitUntil([&] { return !seen.isEmpty(); }));
    QProcess::execute("dbus-send", {"--session", "--type=signal", "/com/tolvane/Notifications",
                                    "com.tolvane.Notifications.Posted", "string:Name", "string:ONE"});
    ASSERT_TRUE(waitUntil([&] { return seen.contains("one"); }));
    EXPECT_EQ(seen, QStringList({"any", "one", "any"}));
}

TEST(Notifications, WaitUntilARequestHasReturned)
{
    bool notified = false;
    QObject context;
    observeDistributedNotification("Name", {}, &context, [&] { notified = true; });
    const auto server = MessagePortServer::open("Port", echo);
    postDistributedNotification("Name");
    flushDistributedNotifications();

    // The server lives on this thread, so a reply shows that the event loop ran.
    EXPECT_EQ(requestFromPort("Port", "x", 20s).bytes, "x");
    EXPECT_FALSE(notified);
    EXPECT_TRUE(waitUntil([&] { return notified; }));
}

} // namespace
} // namespace fenlock
