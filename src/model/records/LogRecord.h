#pragma once

#include "model/records/Warehouse.h"

#include <numeric>

namespace fenlock {

/// The top six bits are the class, the low ten the message. Named here are the kinds that the front end sends.
enum class LogKind : quint16 {
    FrontEndStarted = 2,
    FrontEndQuit = 3,
    HostBlocked = 0x406,
    HostUnblocked = 0x407,
    HostTrusted = 0x40A,
    HostUntrusted = 0x40B,
    ApplicationAdded = 0x412,
    ApplicationRemoved = 0x413,
    /// Not an entry: asks the daemon to empty the log.
    ClearLog = 0x0BFF,
};

constexpr int classOf(LogKind kind)
{
    return quint16(kind) >> 10;
}

constexpr int messageOf(LogKind kind)
{
    return quint16(kind) & 0x3FF;
}

/// One entry of the firewall log: 122 bytes on the wire, 124 in the stored form.
struct FLLogRecord {
    LogKind kind{};
    qint32 date = 0;
    /// Orders the records of one second.
    quint32 tieBreak = 0;
    quint32 daemonValue = 0;
    /// The host that the entry is about, with its joker mask.
    quint32 address = 0;
    quint32 mask = 0;
    /// Stamped by the daemon; the views keep their selection by it.
    quint16 id = 0;
    /// 1 when the fields from `protocol` to `tcpFlags` describe a packet.
    quint16 packetPresent = 0;
    Protocol protocol = Protocol::Any;
    /// The port that names the service; for ICMP and IGMP the type in the high byte and the code in the low.
    quint16 service = 0;
    quint16 sourcePort = 0;
    quint16 destinationPort = 0;
    quint32 sourceAddress = 0;
    quint32 destinationAddress = 0;
    quint16 tcpFlags = 0;
    FixedText<10> interface;
    qint16 unit = 0;
    quint16 frontEndMark = 0;
    FixedText<64> text;

    bool hasPacket() const { return packetPresent == 1; }
    bool operator==(const FLLogRecord&) const = default;
};

void layout(auto& wire, RecordOf<FLLogRecord> auto& record)
{
    wire(record.kind);
    wire.gap(2);
    wire(record.date, record.tieBreak, record.daemonValue, record.address, record.mask, record.id);
    wire(record.packetPresent, record.protocol, record.service, record.sourcePort, record.destinationPort);
    wire(record.sourceAddress, record.destinationAddress, record.tcpFlags);
    wire(record.interface, record.unit, record.frontEndMark, record.text);
}

/// The record of one of the front end's own events.
inline FLLogRecord frontEndEvent(LogKind kind, quint32 address = 0, quint32 mask = 0, const QString& text = {})
{
    return {.kind = kind, .address = address, .mask = mask, .frontEndMark = 1, .text = text};
}

struct FLAttackRecord {
    /// 0: since the first launch.
    quint32 countingSince = 0;
    /// 0: none yet.
    quint32 lastAttack = 0;
    LogKind lastAttackKind{};
    std::array<quint64, 8> counters{};

    quint64 attackCount() const { return std::accumulate(counters.begin(), counters.end(), quint64(0)); }
    bool operator==(const FLAttackRecord&) const = default;
};

void layout(auto& wire, RecordOf<FLAttackRecord> auto& record)
{
    wire(record.counters, record.countingSince, record.lastAttack, record.lastAttackKind);
}

} // namespace fenlock
