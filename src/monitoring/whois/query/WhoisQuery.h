#pragma once

#include <QStringList>

namespace fenlock {

/// The domain of a host name: its last three labels when the second-to-last is a short one ("bbc.co.uk"), else its
/// last two. A single label stays as it is.
QString reduceToDomain(const QString& hostName);

/// The whois tool's arguments for asking `server` about `query`. A query that looks like an option stays a query.
QStringList whoisArguments(const QString& server, const QString& query);

} // namespace fenlock
