#pragma once

#include <QTcpServer>

namespace fenlock::test {

/// A web server on the loopback that gives every request the same reply, or none at all.
class WebServer {
public:
    explicit WebServer(QByteArray reply, bool answers = true);

    /// "127.0.0.1:port", as a service is named.
    QString service() const;

    /// All that was asked, request after request.
    QByteArray request;
    int requests = 0;

private:
    QTcpServer server_;
    QByteArray reply_;
};

} // namespace fenlock::test
