#pragma once

#include "platform/MessagePort.h"

#include <QByteArray>

namespace fenlock {

constexpr quint32 fourCharacterCode(const char (&code)[5])
{
    return quint32(quint8(code[0])) << 24 | quint32(quint8(code[1])) << 16 | quint32(quint8(code[2])) << 8 |
           quint8(code[3]);
}

/// What wraps every request and reply: four big-endian words (sender, receiver, message id, length), then the payload.
struct TMessagePortData {
    static constexpr qsizetype headerSize = 16;

    quint32 sender = 0;
    quint32 receiver = 0;
    qint32 messageId = 0;
    /// Borrowed.
    QByteArrayView data;
};

QByteArray TMessagePortDataEncapsulate(const TMessagePortData& envelope);

/// The payload is all that follows the header, whatever its length word says. It points into `message`.
/// Less than a header gives an empty envelope.
TMessagePortData TMessagePortDataDecapsulate(QByteArrayView message);

/// Sends a request that has no reply.
PortStatus sendEnvelope(const QString& port, const TMessagePortData& request, std::chrono::milliseconds timeout);

/// Sends a request and waits. The bytes of the result are the reply's payload.
PortReply requestPayload(const QString& port, const TMessagePortData& request, std::chrono::milliseconds timeout);

} // namespace fenlock
