#include "platform/MessagePort.h"

#include "platform/Notifications.h"
#include "platform/PortSocket.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <poll.h>
#include <sys/socket.h>

namespace fenlock {
namespace {

using namespace std::chrono_literals;

/// A healthy daemon answers well within this, so that as a rule nothing else runs in the middle of a request.
constexpr auto quietWait = 40ms;

/// SendTimeout means that the port exists but its queue is full.
PortStatus connectTo(const QString& name, const FileDescriptor& socket)
{
    const auto address = port::addressOf(name);
    if (!address)
        return PortStatus::NoSuchPort;
    if (!socket)
        return PortStatus::TransportError;
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0)
        return PortStatus::Success;
    return errno == EAGAIN ? PortStatus::SendTimeout : PortStatus::NoSuchPort;
}

void block(const FileDescriptor& socket, short event, QDeadlineTimer deadline)
{
    pollfd watched{socket.get(), event, 0};
    poll(&watched, 1, int(deadline.remainingTime()));
}

void runEventsUntilReadable(const FileDescriptor& socket, QDeadlineTimer deadline)
{
    const NotificationHold hold;
    QEventLoop loop;
    QSocketNotifier readable(socket.get(), QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, [&] {
        readable.setEnabled(false); // A timer's own request may keep this loop from ending just now.
        loop.quit();
    });
    QTimer::singleShot(int(deadline.remainingTime()), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    if (loop.exec(QEventLoop::ExcludeUserInputEvents) != 0) // The application is quitting: loops end at once.
        block(socket, POLLIN, deadline);
}

bool onMainThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

PortStatus deliver(const QString& name, const FileDescriptor& socket, QByteArrayView request, QDeadlineTimer deadline)
{
    PortStatus status;
    while ((status = connectTo(name, socket)) == PortStatus::SendTimeout && !deadline.hasExpired())
        QThread::msleep(10); // There is no event for room in the queue.
    if (status != PortStatus::Success)
        return status;

    port::Progress progress;
    while ((progress = port::send(socket, request)) == port::Progress::Pending) {
        if (deadline.hasExpired())
            return PortStatus::SendTimeout;
        block(socket, POLLOUT, deadline);
    }
    const bool delivered = progress == port::Progress::Done && shutdown(socket.get(), SHUT_WR) == 0;
    return delivered ? PortStatus::Success : PortStatus::TransportError;
}

} // namespace

bool messagePortExists(const QString& name)
{
    const PortStatus status = connectTo(name, port::newSocket());
    return status == PortStatus::Success || status == PortStatus::SendTimeout;
}

PortStatus sendToPort(const QString& name, QByteArrayView request, std::chrono::milliseconds timeout)
{
    return deliver(name, port::newSocket(), request, timeout);
}

PortReply requestFromPort(const QString& name, QByteArrayView request, std::chrono::milliseconds timeout)
{
    const FileDescriptor socket = port::newSocket();
    if (const PortStatus status = deliver(name, socket, request, timeout); status != PortStatus::Success)
        return {status};

    const QDeadlineTimer deadline(timeout);
    const QDeadlineTimer quiet = onMainThread() ? qMin(QDeadlineTimer(quietWait), deadline) : deadline;
    QByteArray reply;
    port::Progress progress;
    while ((progress = port::receive(socket, reply)) == port::Progress::Pending) {
        if (deadline.hasExpired())
            return {PortStatus::ReceiveTimeout};
        if (quiet.hasExpired() && onMainThread())
            runEventsUntilReadable(socket, deadline);
        else
            block(socket, POLLIN, quiet);
    }
    return progress == port::Progress::Done ? PortReply{PortStatus::Success, reply}
                                            : PortReply{PortStatus::TransportError};
}

} // namespace fenlock
