#pragma once

#include "platform/MessagePortServer.h"

#include <QMap>
#include <QMutex>
#include <QThread>

#include <functional>

namespace fenlock::test {

/// A message port that records its requests and answers as it is told, from a thread of its own.
class ScriptedPort {
public:
    explicit ScriptedPort(const QString& name);
    ~ScriptedPort();

    /// From now on, requests with this message id get a reply with this payload. `before` runs on the port's thread
    /// just before each such reply, and may hold it back.
    void answer(qint32 messageId, const QByteArray& payload, std::function<void()> before = {});

    /// The whole requests since the last call, once all that were sent have been handled.
    QList<QByteArray> takeRequests();

private:
    struct Answer {
        QByteArray payload;
        std::function<void()> before;
    };

    QByteArray handle(const QByteArray& request);

    QString name_;
    QMutex mutex_;
    QMap<qint32, Answer> answers_;
    QList<QByteArray> requests_;
    std::unique_ptr<QThread> thread_;
};

} // namespace fenlock::test
