#pragma once

#include "platform/FileDescriptor.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QTimer>

#include <functional>
#include <list>
#include <memory>

class QSocketNotifier;

namespace fenlock {

/// Serves a message port from the event loop of the thread that opened it. One client's requests are handled in the
/// order in which they were sent, and a client that stalls holds nobody up.
class MessagePortServer {
public:
    /// Takes a whole request and returns the reply, or nothing. It must not run the event loop.
    using Handler = std::function<QByteArray(const QByteArray& request)>;

    /// Fails when another server holds the name.
    static Result<std::unique_ptr<MessagePortServer>> open(const QString& name, Handler handler);
    ~MessagePortServer();

private:
    struct Connection;

    MessagePortServer(QByteArray path, FileDescriptor lock, FileDescriptor listener, Handler handler);

    void serve();
    void acceptWaiting();
    bool advance(Connection& connection);
    std::unique_ptr<QSocketNotifier> watch(const FileDescriptor& socket, bool forWriting);

    QByteArray path_;
    FileDescriptor lock_;
    FileDescriptor listener_;
    Handler handler_;
    QTimer nextRound_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::list<Connection> connections_; ///< Oldest first.
};

} // namespace fenlock
