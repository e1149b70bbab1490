#include "monitoring/network/web/WebQuery.h"

#include "monitoring/network/web/HttpReply.h"

#include <QFileInfo>

namespace fenlock {
namespace {

/// What curl says when it could not connect, and when the server answered an error. Every other failure, running out
/// of time among them, is a failure of no particular kind.
constexpr int curlCouldNotConnect = 7;
constexpr int curlHttpError = 22;

/// A reply larger than this is no answer of the services asked here.
constexpr qsizetype largestReply = 307'200;

/// Ends a curl that is no longer wanted, so that it is never destroyed while it runs. Killed, it is gone at once.
/// The object itself goes later, since this may be called from one of its own signals.
void discard(std::unique_ptr<QProcess>& process, QObject* receiver)
{
    if (!process)
        return;
    process->disconnect(receiver);
    process->kill();
    process->waitForFinished();
    process.release()->deleteLater();
}

} // namespace

WebQuery::WebQuery(QString curlPath) : curlPath_(std::move(curlPath))
{
    deadline_.setSingleShot(true);
    deadline_.setInterval(std::chrono::seconds(totalTimeout + 1));
    connect(&deadline_, &QTimer::timeout, this, [this] { finish(Outcome::TimedOut); });
}

WebQuery::~WebQuery()
{
    if (process_) {
        process_->disconnect(this);
        process_->kill();
        process_->waitForFinished();
    }
}

void WebQuery::start(const QString& service, const QString& path)
{
    stop();
    received_.clear();
    deadline_.start();
    if (!curlPath_.isEmpty() && QFileInfo::exists(curlPath_))
        startCurl(service, path);
    else
        startSocket(service, path);
}

void WebQuery::startCurl(const QString& service, const QString& path)
{
    process_ = std::make_unique<QProcess>();
    connect(process_.get(), &QProcess::readyReadStandardOutput, this, [this] {
        received_ += process_->readAllStandardOutput();
        if (received_.size() > largestReply)
            finish(Outcome::Failed);
    });
    connect(process_.get(), &QProcess::readyReadStandardError, this, [this] { process_->readAllStandardError(); });
    connect(process_.get(), &QProcess::finished, this, &WebQuery::curlFinished);
    connect(process_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(Outcome::NotStarted);
    });
    // The address goes to curl as one argument, and curl asks no proxy: the services are named by the user.
    process_->start(curlPath_,
                    {"-sf", "--noproxy", "*", "--connect-timeout", QString::number(connectTimeout), "--max-time",
                     QString::number(totalTimeout), "--max-filesize", QString::number(largestReply), service + path},
                    QIODevice::ReadOnly);
}

void WebQuery::curlFinished(int exitCode, QProcess::ExitStatus status)
{
    received_ += process_->readAllStandardOutput();
    if (status != QProcess::NormalExit)
        return finish(Outcome::Failed);
    switch (exitCode) {
    case 0:
        return finish(Outcome::Success, received_);
    case curlCouldNotConnect:
        return finish(Outcome::TimedOut);
    case curlHttpError:
        return finish(Outcome::NotFound);
    default:
        return finish(Outcome::Failed);
    }
}

void WebQuery::startSocket(const QString& service, const QString& path)
{
    const qsizetype colon = service.lastIndexOf(':');
    bool hasPort = false;
    const quint16 port = colon > 0 ? service.mid(colon + 1).toUShort(&hasPort) : 0;
    const QString host = hasPort ? service.left(colon) : service;

    socket_ = std::make_unique<QTcpSocket>();
    connect(socket_.get(), &QTcpSocket::connected, this,
            [this, request = httpRequest(service, path)] { socket_->write(request); });
    connect(socket_.get(), &QTcpSocket::readyRead, this, [this] {
        received_ += socket_->readAll();
        if (received_.size() > largestReply)
            finish(Outcome::Failed);
    });
    connect(socket_.get(), &QTcpSocket::disconnected, this, &WebQuery::socketFinished);
    connect(socket_.get(), &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return socketFinished();
        finish(Outcome::Failed);
    });
    socket_->connectToHost(host, hasPort ? port : 80);
}

void WebQuery::socketFinished()
{
    if (!socket_)
        return;
    received_ += socket_->readAll();
    const std::optional<QByteArray> body = httpReplyBody(received_);
    finish(body ? Outcome::Success : Outcome::Failed, body.value_or(QByteArray()));
}

void WebQuery::finish(Outcome outcome, const QByteArray& body)
{
    stop();
    emit finished(outcome, body);
}

void WebQuery::stop()
{
    deadline_.stop();
    discard(process_, this);
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
        socket_.release()->deleteLater();
    }
}

} // namespace fenlock
