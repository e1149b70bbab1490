/*
 * Listens on a free loopback port and serves connections from the event loop of the thread that
 * made it, which must run while a request is under way.
 */
#include "support/web/WebServer.h"

#include <QTcpSocket>

namespace fenlock::test {

WebServer::WebServer(QByteArray reply, bool answers) : reply_(std::move(reply))
{
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, answers] {
        QTcpSocket* client = server_.nextPendingConnection();
        // Each connection gathers its own bytes, because pieces from several may arrive
        // interleaved.
        auto asked = std::make_shared<QByteArray>();
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, answers, asked] {
            const QByteArray received = client->readAll();
            request += received;
            *asked += received;
            // The blank line ends the request's head; a body is not waited for.
            if (answers && asked->contains("\r\n\r\n")) {
                ++requests;
                asked->clear();
                client->write(reply_);
                client->disconnectFromHost();
            }
        });
    });
}

QString WebServer::service() const
{
    return "127.0.0.1:" + QString::number(server_.serverPort());
}

} // namespace fenlock::test
