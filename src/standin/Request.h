#pragma once

#include "model/records/Wire.h"
#include "platform/Result.h"

#include <functional>
#include <optional>
#include <tuple>

namespace fenlock::standin {

/// A request that was carried out. One-way requests have no payload, not even an empty one.
struct Reply {
    std::optional<QByteArray> payload;
};

/// An error means that the request has changed nothing.
using Answer = Result<Reply>;

Answer replyWith(const auto&... values)
{
    return Reply{pack(values...)};
}

inline Answer oneWay(const Result<>& outcome)
{
    return outcome ? Answer(Reply()) : outcome.error();
}

inline Answer unknownRequest()
{
    return Error{"the message id is unknown"};
}

struct Request {
    quint32 sender = 0;
    qint32 id = 0;
    QByteArrayView payload;

    /// Calls `handler` with the payload's values, provided that it holds exactly these.
    template <class... Values>
    Answer with(const auto& handler) const
    {
        std::tuple<Values...> values;
        WireReader wire(payload);
        std::apply(wire, values);
        if (wire.failed() || !wire.rest().empty())
            return Error{"the payload does not parse"};
        return std::apply(handler, values);
    }
};

void logRefusal(const char* port, qint32 id, const QString& reason);

/// Checks a message's envelope, has `handler` answer it and wraps the reply. What is refused goes to the system log.
QByteArray serve(const char* port, quint32 receiver, QByteArrayView message,
                 const std::function<Answer(const Request&)>& handler);

} // namespace fenlock::standin
