#pragma once

#include <QObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace fenlock {

/// One GET from a web service, by curl where it is installed, else over a socket. It never waits for ever, and the
/// answer comes from the event loop.
class WebQuery : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Success,
        /// The service could not be reached, or gave no answer in the time that the socket is given.
        TimedOut,
        /// The service knows no such page.
        NotFound,
        /// No request could be made.
        NotStarted,
        /// Any other failure, an error status or an unreadable reply among them.
        Failed,
    };

    static constexpr int connectTimeout = 5;
    static constexpr int totalTimeout = 20;

    /// Where curl lives; a test may point elsewhere. Empty means the socket.
    explicit WebQuery(QString curlPath = "/usr/bin/curl");
    ~WebQuery() override;

    /// `service` is a host name or "host:port"; `path` begins with "/". A query already running is dropped.
    void start(const QString& service, const QString& path);

    bool isRunning() const { return process_ || socket_; }

    /// Drops the query that runs, without an answer.
    void stop();

signals:
    void finished(Outcome outcome, const QByteArray& body);

private:
    void startCurl(const QString& service, const QString& path);
    void startSocket(const QString& service, const QString& path);
    void curlFinished(int exitCode, QProcess::ExitStatus status);
    void socketFinished();
    void finish(Outcome outcome, const QByteArray& body = {});

    QString curlPath_;
    std::unique_ptr<QProcess> process_;
    std::unique_ptr<QTcpSocket> socket_;
    QByteArray received_;
    QTimer deadline_;
};

} // namespace fenlock
