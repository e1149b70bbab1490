#pragma once

// What the two ends of a message port share.

#include "platform/FileDescriptor.h"
#include "platform/Result.h"

#include <QByteArray>

#include <sys/un.h>

namespace fenlock::port {

/// Above the largest record, a stop list of 65,535 hosts.
inline constexpr qsizetype messageSizeLimit = 64 << 20;

Result<sockaddr_un> addressOf(const QString& name);

/// A non-blocking stream socket.
FileDescriptor newSocket();

enum class Progress { Done, Pending, Failed };

/// Appends what has arrived to `message`. Done when the peer has finished sending.
Progress receive(const FileDescriptor& socket, QByteArray& message);

/// Sends as much of `rest` as the socket takes, and drops that from its front.
Progress send(const FileDescriptor& socket, QByteArrayView& rest);

} // namespace fenlock::port
