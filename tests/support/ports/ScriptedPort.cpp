/*
 * Plays the answering end of a message port on a thread with its own event loop, so a test may
 * block on a request meanwhile. The test's thread sets answers and collects requests, the port's
 * thread looks them up and records them, and one mutex guards both.
 */
#include "support/ports/ScriptedPort.h"

#include "model/daemon/Envelope.h"

#include <QEventLoop>
#include <QSemaphore>
#include <QTimer>

#include <gtest/gtest.h>

namespace fenlock::test {
namespace {

/// Requests are handled in order, so when this one has been, all before it have.
const QByteArray barrier = "barrier";

} // namespace

ScriptedPort::ScriptedPort(const QString& name) : name_(name)
{
    QSemaphore running;
    thread_.reset(QThread::create([this, &running] {
        const auto server = MessagePortServer::open(name_, [this](const QByteArray& bytes) { return handle(bytes); });
        EXPECT_TRUE(server);
        QEventLoop loop;
        // The timer fires only from inside the running loop. The constructor therefore returns
        // with the port opened, and the destructor's `quit` finds a loop to end.
        QTimer::singleShot(0, &loop, [&] { running.release(); });
        loop.exec();
    }));
    thread_->start();
    running.acquire();
}

ScriptedPort::~ScriptedPort()
{
    thread_->quit();
    thread_->wait();
}

void ScriptedPort::answer(qint32 messageId, const QByteArray& payload, std::function<void()> before)
{
    const QMutexLocker lock(&mutex_);
    answers_[messageId] = {payload, std::move(before)};
}

QList<QByteArray> ScriptedPort::takeRequests()
{
    requestFromPort(name_, barrier, std::chrono::seconds(20));
    const QMutexLocker lock(&mutex_);
    return std::exchange(requests_, {});
}

QByteArray ScriptedPort::handle(const QByteArray& request)
{
    // The barrier is left out of the record, so tests see only their own requests.
    if (request == barrier)
        return {};
    QMutexLocker lock(&mutex_);
    requests_ << request;
    const TMessagePortData asked = TMessagePortDataDecapsulate(request);
    // A request without a prepared answer is still recorded, but gets empty bytes.
    if (!answers_.contains(asked.messageId))
        return {};
    const Answer answer = answers_[asked.messageId];
    lock.unlock(); // The test may change the answers meanwhile.
    if (answer.before)
        answer.before();
    return TMessagePortDataEncapsulate({asked.receiver, asked.sender, asked.messageId, answer.payload});
}

} // namespace fenlock::test
