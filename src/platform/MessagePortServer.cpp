#include "platform/MessagePortServer.h"

#include "platform/PortSocket.h"
#include "platform/SystemLog.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>

namespace fenlock {
namespace {

/// Together these stay far below the usual limit of 1024 descriptors.
constexpr int acceptsPerRound = 64;
constexpr size_t maxStalledConnections = 64;

} // namespace

struct MessagePortServer::Connection {
    FileDescriptor socket;
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray request;
    std::optional<QByteArray> reply;
    QByteArrayView unsent;
};

Result<std::unique_ptr<MessagePortServer>> MessagePortServer::open(const QString& name, Handler handler)
{
    const auto address = port::addressOf(name);
    if (!address)
        return address.error();
    const QByteArray path = address->sun_path;

    // The lock tells a live server from the socket file that a dead one left.
    FileDescriptor lock(::open((path + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (lock && flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
        return Error{"The port \"" + name + "\" is already in use"};

    FileDescriptor listener = port::newSocket();
    if (!lock || (unlink(path) != 0 && errno != ENOENT) ||
        bind(listener.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        listen(listener.get(), SOMAXCONN) != 0)
        return systemError("Cannot open the port \"" + name + '"');
    return std::unique_ptr<MessagePortServer>(
        new MessagePortServer(path, std::move(lock), std::move(listener), std::move(handler)));
}

MessagePortServer::MessagePortServer(QByteArray path, FileDescriptor lock, FileDescriptor listener, Handler handler)
    : path_(std::move(path)),
      lock_(std::move(lock)),
      listener_(std::move(listener)),
      handler_(std::move(handler)),
      notifier_(watch(listener_, false))
{
    nextRound_.setSingleShot(true);
    nextRound_.callOnTimeout([this] { serve(); });
}

MessagePortServer::~MessagePortServer()
{
    unlink(path_);
}

// A client connects anew only after it has sent its previous request whole. So accepting first, and then reading
// oldest first, handles each client's requests in order without ever waiting for one.
void MessagePortServer::serve()
{
    acceptWaiting();
    connections_.remove_if([this](Connection& connection) { return !advance(connection); });
    while (connections_.size() > maxStalledConnections)
        connections_.pop_front();
}

void MessagePortServer::acceptWaiting()
{
    for (int count = 0; count < acceptsPerRound; ++count) {
        FileDescriptor socket(accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!socket)
            return;
        auto notifier = watch(socket, false);
        connections_.push_back({std::move(socket), std::move(notifier)});
    }
}

/// Returns whether the connection has more to do.
bool MessagePortServer::advance(Connection& connection)
{
    if (!connection.reply) {
        const port::Progress progress = port::receive(connection.socket, connection.request);
        if (progress == port::Progress::Failed)
            systemLog(systemError("Dropped a request").message);
        if (progress != port::Progress::Done || connection.request.isEmpty())
            return progress == port::Progress::Pending;

        connection.reply = handler_(std::exchange(connection.request, {}));
        connection.unsent = *connection.reply;
        connection.notifier = watch(connection.socket, true);
    }
    return port::send(connection.socket, connection.unsent) == port::Progress::Pending;
}

std::unique_ptr<QSocketNotifier> MessagePortServer::watch(const FileDescriptor& socket, bool forWriting)
{
    auto notifier =
        std::make_unique<QSocketNotifier>(socket.get(), forWriting ? QSocketNotifier::Write : QSocketNotifier::Read);
    // Deferred, because serving may delete the notifier.
    QObject::connect(notifier.get(), &QSocketNotifier::activated, &nextRound_, qOverload<>(&QTimer::start));
    return notifier;
}

} // namespace fenlock
