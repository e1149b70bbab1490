/*
 * Turns one log record into the text, and for the level column the picture, of a single cell.
 * objectValueForColumnName() first serves the columns that any record can fill, then stops if the
 * record has no packet, and then serves the columns that describe one. Addresses pass through the
 * name pool when names are wanted. Drawing never waits for a lookup: a cell says that it is
 * resolving, and a later redraw picks up the name.
 */
#include "firewall/log/LogCells.h"

#include "model/address/TFIPAddress.h"
#include "model/address/TFIPAddressWithMask.h"
#include "platform/Text.h"

namespace fenlock {
namespace {

using enum FLDNRHashRecord::State;

constexpr char flagLetters[] = "CEUAPRSF"; // From 0x80 down to 0x01.
constexpr quint16 pushFlag = 0x08;

QString dotted(quint32 address)
{
    return TFIPAddress(address).stringValue();
}

/// What `address` shows when names are wanted; `fallback` when it has none.
QString nameOf(quint32 address, const QString& fallback, FLDNRThreadPool& names)
{
    // This both looks the address up and asks for its name if it is not known, so drawing a cell
    // is what starts the lookup.
    const FLDNRHashRecord known = names.addRecordThreaded(address);
    switch (known.state) {
    case Resolved:
        return known.name;
    case Failed:
        return fallback;
    case New: // Every resolver thread is busy: the next redraw asks again.
    case Resolving:
        break;
    }
    return text("Resolving...", "Firewall");
}

QString packetAddress(quint32 address, bool resolveName, FLDNRThreadPool& names)
{
    if (address == 0)
        return {};
    return resolveName ? nameOf(address, dotted(address), names) : dotted(address);
}

bool hasPorts(Protocol protocol)
{
    return protocol == Protocol::TCP || protocol == Protocol::UDP;
}

bool hasTypes(Protocol protocol)
{
    return protocol == Protocol::ICMP || protocol == Protocol::IGMP;
}

QString number(std::optional<int> value)
{
    return value ? QString::number(*value) : QString();
}

// For TCP and UDP the port counts only if the address on the same side is set. ICMP and IGMP have
// no ports, so the two port columns show the high and low bytes of `service`: 0x0301 gives 3 here
// and 1 in destinationPort().
std::optional<int> sourcePort(const FLLogRecord& record)
{
    if (hasPorts(record.protocol))
        return record.sourceAddress == 0 ? std::nullopt : std::optional<int>(record.sourcePort);
    if (hasTypes(record.protocol))
        return record.service >> 8;
    return {};
}

std::optional<int> destinationPort(const FLLogRecord& record)
{
    if (hasPorts(record.protocol))
        return record.destinationAddress == 0 ? std::nullopt : std::optional<int>(record.destinationPort);
    if (hasTypes(record.protocol))
        return record.service & 0xFF;
    return {};
}

// The class is the index into the names, so their order must follow the values of the classes, as
// must the lights in trafficLight(). The last two classes share red. A class beyond the array
// gives an empty text.
QString levelName(const FLLogRecord& record)
{
    static const std::array names{"Green", "Yellow", "Red", "Red"};
    const auto logClass = size_t(classOf(record.kind));
    return logClass < names.size() ? text(names[logClass], "Firewall") : QString();
}

} // namespace

Cell objectValueForColumnName(LogColumn column, const FLLogRecord& record, bool resolveName,
                              const LogCellSource& source)
{
    const bool packet = record.packetPresent != 0;
    // Without a packet, the source column falls back on the address that the record is about, and
    // so must be changed before the first switch.
    if (!packet && column == LogColumn::SourceAddress)
        column = LogColumn::Address;

    switch (column) {
    case LogColumn::Level:
        return {.text = levelName(record), .picture = trafficLight(record)};
    case LogColumn::Date:
        return {formatDate(quint32(record.date), source.dateFormat)};
    case LogColumn::Address:
        if (record.address == 0)
            return {};
        // A name belongs to one host, so it is looked up only if the mask frees no octet.
        if (resolveName && record.mask == 0)
            return {nameOf(record.address, addressText(record), source.names)};
        return {addressText(record)};
    case LogColumn::Kind:
        return {source.converter.kindToString(record).value_or(QString())};
    case LogColumn::KindDiet:
        return {source.converter.kindToString(record, LogTextFormat::Plain, LogWording::Diet).value_or(QString())};
    default:
        break;
    }

    // From here on the columns read packet fields, which mean nothing in a record without one.
    if (!packet)
        return {};
    switch (column) {
    case LogColumn::SourceAddress:
        return {packetAddress(record.sourceAddress, resolveName, source.names)};
    case LogColumn::DestinationAddress:
        return {packetAddress(record.destinationAddress, resolveName, source.names)};
    case LogColumn::Protocol:
        return {protocolName(record.protocol)};
    case LogColumn::SourcePort:
        return {number(sourcePort(record))};
    case LogColumn::DestinationPort:
        return {number(destinationPort(record))};
    case LogColumn::Flags:
        return {record.protocol == Protocol::TCP && record.sourceAddress != 0 ? flagsText(record.tcpFlags) : QString()};
    case LogColumn::Interface:
        return {record.sourceAddress == 0 ? QString() : interfaceText(record)};
    default:
        break;
    }
    return {};
}

QString trafficLight(const FLLogRecord& record)
{
    static const std::array lights{"GreenLight", "YellowLight", "RedLight", "RedLight"};
    const auto logClass = size_t(classOf(record.kind));
    return logClass < lights.size() ? lights[logClass] : QString();
}

// Letter 7 - bit belongs to each bit, from high to low. 0x12 has bits 4 and 1, which pick letters
// 3 and 6 and give "AS"; 0x18 gives just "A", since 0x08 is masked out. Bits above the low byte
// are dropped.
QString flagsText(quint16 tcpFlags)
{
    QString letters;
    const quint16 shown = tcpFlags & 0xFF & ~pushFlag;
    for (int bit = 7; bit >= 0; --bit) {
        if (shown & (1 << bit))
            letters += QLatin1Char(flagLetters[7 - bit]);
    }
    return letters;
}

// The record keeps the name and the unit apart: "eth" and 0 are joined to "eth0".
QString interfaceText(const FLLogRecord& record)
{
    return QString::fromUtf8(record.interface.view()) + QString::number(record.unit);
}

// There is no default case, so that a compiler can warn when a new protocol is not handled. Any,
// like a value outside the enumeration, gives an empty text.
QString protocolName(Protocol protocol)
{
    switch (protocol) {
    case Protocol::TCP:
        return "TCP";
    case Protocol::UDP:
        return "UDP";
    case Protocol::ICMP:
        return "ICMP";
    case Protocol::IGMP:
        return "IGMP";
    case Protocol::Any:
        break;
    }
    return {};
}

QString addressText(const FLLogRecord& record)
{
    return TFIPAddressWithMask(record.address, record.mask).stringValue();
}

} // namespace fenlock
