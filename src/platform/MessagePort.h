#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

// The client's side of a message port, a Unix socket in the runtime folder that takes one request per connection.
// Nothing is kept between requests, and any thread may make them. The other side is MessagePortServer.

namespace fenlock {

enum class PortStatus : qint32 {
    Success = 0,
    SendTimeout = -1,
    ReceiveTimeout = -2,
    TransportError = -3,
    NoSuchPort = -4,
    /// The reply is missing, or too short for what it should hold.
    BadReply = -5,
    /// Nothing was sent, because the data might not be what the receiver holds.
    Withheld = -6,
};

struct PortReply {
    PortStatus status = PortStatus::Success;
    QByteArray bytes;
};

bool messagePortExists(const QString& name);

/// Delivers a request that has no reply. Never runs the event loop.
PortStatus sendToPort(const QString& name, QByteArrayView request, std::chrono::milliseconds timeout);

/// Delivers a request and waits for its reply; `timeout` applies to each of the two. While the main thread waits,
/// windows repaint and timers run, but user input and distributed notifications are held back.
PortReply requestFromPort(const QString& name, QByteArrayView request, std::chrono::milliseconds timeout);

} // namespace fenlock
