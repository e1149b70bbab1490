/*
 * Builds a plain GET request and takes the body out of the complete reply to it. `httpReplyBody`
 * needs the whole reply at once, and gives nothing unless the status is 200; a chunked body goes
 * on through `decodeChunks`.
 */
#include "monitoring/network/web/HttpReply.h"

#include <QList>
#include <QString>

namespace fenlock {
namespace {

constexpr QByteArrayView lineEnd = "\r\n";
constexpr QByteArrayView headerEnd = "\r\n\r\n";

// For "3\r\nabc\r\n0\r\n\r\n" the first size is 3, "abc" is added, and the body moves on by 3 + 3
// + 2 = 8 bytes to the size 0, which ends it. A body that stops before the 0 gives nothing, not a
// part.
std::optional<QByteArray> decodeChunks(QByteArrayView body)
{
    QByteArray decoded;
    for (;;) {
        const qsizetype sizeEnd = body.indexOf(lineEnd);
        if (sizeEnd < 0)
            return std::nullopt;
        // A size may carry extensions after a semicolon.
        QByteArrayView sizeText = body.first(sizeEnd);
        if (const qsizetype extension = sizeText.indexOf(';'); extension >= 0)
            sizeText = sizeText.first(extension);
        bool valid = false;
        // Sizes are hexadecimal: "1a" means 26 bytes.
        const qlonglong size = sizeText.trimmed().toLongLong(&valid, 16);
        if (!valid || size < 0)
            return std::nullopt;
        if (size == 0)
            return decoded;
        const qsizetype start = sizeEnd + lineEnd.size();
        if (body.size() - start < size + lineEnd.size())
            return std::nullopt;
        decoded += body.sliced(start, size);
        body = body.sliced(start + size + lineEnd.size());
    }
}

} // namespace

std::optional<QByteArray> httpReplyBody(const QByteArray& reply)
{
    const qsizetype end = reply.indexOf(headerEnd);
    if (end < 0)
        return std::nullopt;
    bool chunked = false;
    bool statusSeen = false;
    for (const QByteArray& line : reply.first(end).split('\n')) {
        const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
        if (trimmed.startsWith("HTTP/1.")) {
            if (!trimmed.endsWith(" 200 OK"))
                return std::nullopt;
            statusSeen = true;
        } else if (trimmed.startsWith("Transfer-Encoding: ") && trimmed.endsWith("chunked")) {
            chunked = true;
        }
    }
    if (!statusSeen)
        return std::nullopt;
    // Only a view into `reply`; both branches copy the bytes they return.
    const QByteArrayView body = QByteArrayView(reply).sliced(end + headerEnd.size());
    return chunked ? decodeChunks(body) : std::optional(body.toByteArray());
}

QByteArray httpRequest(const QString& service, const QString& path)
{
    // "Connection: close" has the server end the reply by closing, which matters as no length
    // header is read here.
    return "GET " + path.toLatin1() + " HTTP/1.1\r\nConnection: close\r\nHost: " + service.toLatin1() + "\r\n\r\n";
}

} // namespace fenlock
