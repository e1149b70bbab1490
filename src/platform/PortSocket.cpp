/*
 * Holds the socket steps that both ends of a port use: finding the address in the runtime folder,
 * opening a socket, and moving bytes without blocking. After Pending, the caller waits and calls
 * again with the same `message` or `rest`, which carry the progress.
 */
#include "platform/PortSocket.h"

#include "platform/Paths.h"

#include <QFile>

#include <array>
#include <sys/socket.h>

namespace fenlock::port {

Result<sockaddr_un> addressOf(const QString& name)
{
    const auto folder = runtimeFolder();
    if (!folder)
        return folder.error();

    const QByteArray path = QFile::encodeName(*folder + '/' + name);
    sockaddr_un address{.sun_family = AF_UNIX};
    // A path as long as the array is refused too, which leaves room for the final zero byte that
    // the initializer has put there.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return Error{"The path of " + *folder + " is too long for a socket"};
    std::ranges::copy(path, address.sun_path);
    return address;
}

FileDescriptor newSocket()
{
    return FileDescriptor(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

Progress receive(const FileDescriptor& socket, QByteArray& message)
{
    std::array<char, 65536> buffer;
    while (const ssize_t count = TEMP_FAILURE_RETRY(recv(socket.get(), buffer.data(), buffer.size(), 0))) {
        if (count < 0)
            return errno == EAGAIN ? Progress::Pending : Progress::Failed;
        // Checked before appending, so `message` never grows past the limit. errno is set because
        // callers find the reason for Failed there.
        if (message.size() + count > messageSizeLimit) {
            errno = EMSGSIZE;
            return Progress::Failed;
        }
        message.append(buffer.data(), count);
    }
    return Progress::Done;
}

Progress send(const FileDescriptor& socket, QByteArrayView& rest)
{
    while (!rest.empty()) {
        // Without MSG_NOSIGNAL, writing to a peer that has closed would raise SIGPIPE instead of
        // failing with EPIPE.
        const ssize_t count = TEMP_FAILURE_RETRY(::send(socket.get(), rest.data(), size_t(rest.size()), MSG_NOSIGNAL));
        if (count < 0)
            return errno == EAGAIN ? Progress::Pending : Progress::Failed;
        rest = rest.sliced(count);
    }
    return Progress::Done;
}

} // namespace fenlock::port
