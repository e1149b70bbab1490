#pragma once

#include <QHash>
#include <QTcpServer>

#include <memory>
#include <vector>

namespace fenlock::test {

/// Whois servers on the loopback, each answering every query with its own text, as the real tool reaches them.
class WhoisServers {
public:
    /// Starts a server and returns the name under which the whois tool reaches it.
    QString add(const QByteArray& answer);

    /// The queries that the server of that name has received.
    QStringList queriesOf(const QString& name) const { return queries_.value(name); }

private:
    std::vector<std::unique_ptr<QTcpServer>> servers_;
    QHash<QString, QStringList> queries_;
};

} // namespace fenlock::test
