/*
 * Puts the 16-byte header in front of outgoing payloads and takes it off incoming ones, on top of
 * the plain message port calls.
 */
#include "model/daemon/Envelope.h"

#include "model/records/Wire.h"

namespace fenlock {

// The length word counts the payload alone: 4 bytes of data make a 20-byte message whose length
// says 4.
QByteArray TMessagePortDataEncapsulate(const TMessagePortData& envelope)
{
    QByteArray message = pack(envelope.sender, envelope.receiver, envelope.messageId, quint32(envelope.data.size()));
    message.append(envelope.data);
    return message;
}

TMessagePortData TMessagePortDataDecapsulate(QByteArrayView message)
{
    if (message.size() < TMessagePortData::headerSize)
        return {};
    TMessagePortData envelope{.data = message.sliced(TMessagePortData::headerSize)};
    WireReader header(message);
    header(envelope.sender, envelope.receiver, envelope.messageId);
    return envelope;
}

PortStatus sendEnvelope(const QString& port, const TMessagePortData& request, std::chrono::milliseconds timeout)
{
    return sendToPort(port, TMessagePortDataEncapsulate(request), timeout);
}

PortReply requestPayload(const QString& port, const TMessagePortData& request, std::chrono::milliseconds timeout)
{
    PortReply reply = requestFromPort(port, TMessagePortDataEncapsulate(request), timeout);
    // A reply shorter than the header ends up empty, with its status unchanged.
    reply.bytes.remove(0, TMessagePortData::headerSize);
    return reply;
}

} // namespace fenlock
