#pragma once

#include "platform/MessagePortServer.h"

#include <QMap>
#include <QMutex>
#include <QThread>

namespace fenlock::test {

/// A message port that records its requests and answers as it is told, from a thread of its own.
class ScriptedPort {
public:
    explicit ScriptedPort(const QString& name);
    ~ScriptedPort();

    /// From now on, requests with this message id get a reply with this payload.
    void answer(qint32 messageId, const QByteArray& payload);

    /// The whole requests since the last call, once all that were sent have been handled.
    QList<QByteArray> takeRequests();

private:
    QByteArray handle(const QByteArray& request);

    QString name_;
    QMutex mutex_;
    QMap<qint32, QByteArray> answers_;
    QList<QByteArray> requests_;
    std::unique_ptr<QThread> thread_;
};

} // namespace fenlock::test
