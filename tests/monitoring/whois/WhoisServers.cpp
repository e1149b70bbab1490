/*
 * Plays whois servers for the tests: each one listens on its own loopback port, records the line a
 * client sends, replies with its fixed text and closes the connection.
 */
#include "monitoring/whois/WhoisServers.h"

#include <QTcpSocket>

namespace fenlock::test {

QString WhoisServers::add(const QByteArray& answer)
{
    auto& server = *servers_.emplace_back(std::make_unique<QTcpServer>());
    // No port is given, so the system picks a free one; the name can be built only after this
    // call.
    server.listen(QHostAddress::LocalHost);
    const QString name = "127.0.0.1:" + QString::number(server.serverPort());
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server, name, answer] {
        QTcpSocket* client = server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, name, answer] {
            // Data may arrive in pieces, so nothing is read until a whole line is there.
            if (!client->canReadLine())
                return;
            queries_[name] << QString::fromUtf8(client->readLine()).trimmed();
            client->write(answer);
            client->disconnectFromHost();
        });
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    });
    return name;
}

} // namespace fenlock::test
