#pragma once

#include <QByteArray>

#include <optional>

namespace fenlock {

/// The body of a whole HTTP/1.x reply whose status is 200 OK, a chunked body decoded; none for any other reply, a
/// reply cut short, or one whose header never ends.
std::optional<QByteArray> httpReplyBody(const QByteArray& reply);

/// A GET of `path` on `service`, a host name or "host:port", that the server ends by closing the connection.
QByteArray httpRequest(const QString& service, const QString& path);

} // namespace fenlock
