/*
 * Checks a message, passes its content to a handler and wraps what comes back. Every refusal, be
 * it for the envelope or by the handler, goes through one path that logs the reason and returns no
 * bytes.
 */
#include "standin/Request.h"

#include "model/daemon/Envelope.h"
#include "platform/SystemLog.h"

namespace fenlock::standin {
namespace {

constexpr qsizetype lengthOffset = 12;

/// A sender that died half-way looks like one that has finished, but for the length that it announced.
bool isWhole(QByteArrayView message)
{
    // The size is tested first, so that the length is read only from a message with a full header.
    return message.size() >= TMessagePortData::headerSize &&
           qFromBigEndian<quint32>(message.data() + lengthOffset) == message.size() - TMessagePortData::headerSize;
}

} // namespace

void logRefusal(const char* port, qint32 id, const QString& reason)
{
    systemLog(formatText("%s ignored request %d: %@", port, id, reason));
}

QByteArray serve(const char* port, quint32 receiver, QByteArrayView message,
                 const std::function<Answer(const Request&)>& handler)
{
    // Opened before the checks, since a refusal logs the message id.
    const TMessagePortData envelope = TMessagePortDataDecapsulate(message);
    const auto refuse = [&](const QString& reason) {
        logRefusal(port, envelope.messageId, reason);
        return QByteArray();
    };
    if (!isWhole(message))
        return refuse("its length is not the one announced");
    if (envelope.receiver != receiver)
        return refuse("it is meant for another daemon");

    const Answer answer = handler({envelope.sender, envelope.messageId, envelope.data});
    if (!answer)
        return refuse(answer.error().message);
    // The caller gets empty bytes here as after a refusal; only the refusal leaves a log line.
    if (!answer->payload)
        return {};
    return TMessagePortDataEncapsulate({receiver, envelope.sender, envelope.messageId, *answer->payload});
}

} // namespace fenlock::standin
