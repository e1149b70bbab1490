#pragma once

#include "model/address/PortNames.h"
#include "model/records/LogRecord.h"

#include <QStringList>

namespace fenlock {

enum class LogTextFormat { Plain, Html };

/// The diet wording is the short one, for views that show the packet in columns of their own.
enum class LogWording { Full, Diet };

/// Words the kinds of log records, from the templates in resources/lists. Until `initAll` no kind has a text.
class FLLogConverter {
public:
    void initAll();

    /// The kind's template with the record's text in the place of its "%@", and, in the full wording, the packet's
    /// protocol and service. A record without text leaves the "%@". None for a kind without a template.
    std::optional<QString> kindToString(const FLLogRecord& record, LogTextFormat format = LogTextFormat::Plain,
                                        LogWording wording = LogWording::Full) const;

    /// The kind's plain template as it stands.
    std::optional<QString> alertKindToString(LogKind kind, LogWording wording) const;

    QString TCPPortToString(quint16 port) const;
    QString UDPPortToString(quint16 port) const;
    /// The type is in the high byte, the code in the low.
    QString ICMTypeToString(quint16 typeAndCode) const;

private:
    /// The templates of each class, by message number.
    using Templates = std::array<QStringList, 4>;

    std::optional<QString> findTemplate(LogKind kind, LogTextFormat format, LogWording wording) const;
    QString portText(const PortNames& names, quint16 port) const;
    QString protocolPart(const FLLogRecord& record) const;

    Templates textArray_;
    Templates htmlArray_;
    Templates textArrayDiet_;
    Templates htmlArrayDiet_;
    QString portString_;
    QString typeString_;
    QString codeString_;
    PortNames tcpNames_{PortList::TCP};
    PortNames udpNames_{PortList::UDP};
    PortNames icmpNames_{PortList::ICMP};
};

} // namespace fenlock
