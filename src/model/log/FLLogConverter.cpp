/*
 * Words log records for display and export. A kind is split into a class, which picks one of four
 * template lists, and a message number, which picks the entry; format and wording choose the set
 * of lists. kindToString then puts the record's text into the template and may add the protocol
 * with its port or type. initAll fills the lists and the words for port, type and code, so it has
 * to run first.
 */
#include "model/log/FLLogConverter.h"

#include "platform/PropertyList.h"

namespace fenlock {
namespace {

constexpr QStringView placeholder = u"%@";
constexpr size_t yellowClass = 1;

QStringList templates(const char* name)
{
    return resourceList(name).toStringList();
}

} // namespace

void FLLogConverter::initAll()
{
    // The position in these lists is the number that classOf gives, so the order green, yellow,
    // red, special must not change.
    textArray_ = {templates("greenLog"), templates("yellowLog"), templates("redLog"), templates("specialLog")};
    htmlArray_ = {templates("greenLog_html"), templates("yellowLog_html"), templates("redLog_html"),
                  templates("specialLog_html")};
    // The diet wording differs in the yellow class alone, so the other lists are plain copies,
    // taken before that entry is replaced.
    textArrayDiet_ = textArray_;
    textArrayDiet_[yellowClass] = templates("yellowLogDiet");
    htmlArrayDiet_ = htmlArray_;
    htmlArrayDiet_[yellowClass] = templates("yellowLogDiet_html");

    portString_ = text("Port", "LogConverter");
    typeString_ = text("Type", "LogConverter");
    codeString_ = text("Code", "LogConverter");
}

std::optional<QString> FLLogConverter::kindToString(const FLLogRecord& record, LogTextFormat format,
                                                    LogWording wording) const
{
    std::optional<QString> result = findTemplate(record.kind, format, wording);
    if (!result)
        return {};

    // HTML templates carry their own markup, so only what is put into them is escaped.
    const auto inFormat = [&](const QString& plain) {
        return format == LogTextFormat::Html ? plain.toHtmlEscaped() : plain;
    };
    // Only the first place is filled, and only once, so a %@ inside the record's own text stays as
    // it is.
    if (const qsizetype place = result->indexOf(placeholder); place >= 0 && !record.text.isEmpty())
        result->replace(place, placeholder.size(), inFormat(record.text.toString()));
    if (wording == LogWording::Full && record.hasPacket())
        *result += inFormat(protocolPart(record));
    return result;
}

std::optional<QString> FLLogConverter::alertKindToString(LogKind kind, LogWording wording) const
{
    return findTemplate(kind, LogTextFormat::Plain, wording);
}

QString FLLogConverter::TCPPortToString(quint16 port) const
{
    return portText(tcpNames_, port);
}

QString FLLogConverter::UDPPortToString(quint16 port) const
{
    return portText(udpNames_, port);
}

QString FLLogConverter::ICMTypeToString(quint16 typeAndCode) const
{
    // 0x0301 gives type 3 and code 1. Without a name for type 3 both numbers are written out, each
    // after its word from initAll.
    const int type = typeAndCode >> 8;
    const int code = typeAndCode & 0xFF;
    if (const std::optional<QString> name = icmpNames_.nameOf(type))
        return *name + formatText(" %@ %hu", codeString_, code);
    return formatText("%@ %hu %@ %hu", typeString_, type, codeString_, code);
}

std::optional<QString> FLLogConverter::findTemplate(LogKind kind, LogTextFormat format, LogWording wording) const
{
    const bool html = format == LogTextFormat::Html;
    const Templates& table =
        wording == LogWording::Diet ? (html ? htmlArrayDiet_ : textArrayDiet_) : (html ? htmlArray_ : textArray_);
    // Either number may be out of range: the class is checked against the table, and value()
    // returns an empty string for a message number outside the list. Both end as no template.
    const auto logClass = size_t(classOf(kind));

    // An empty entry only fills a gap in the numbering.
    const QString found = logClass < table.size() ? table[logClass].value(messageOf(kind)) : QString();
    return found.isEmpty() ? std::nullopt : std::optional(found);
}

QString FLLogConverter::portText(const PortNames& names, quint16 port) const
{
    const std::optional<QString> name = names.nameOf(port);
    return name ? *name : formatText("%@ %hu", portString_, port);
}

QString FLLogConverter::protocolPart(const FLLogRecord& record) const
{
    switch (record.protocol) {
    case Protocol::TCP:
        return " TCP " + TCPPortToString(record.service);
    case Protocol::UDP:
        return " UDP " + UDPPortToString(record.service);
    case Protocol::ICMP:
        return " ICMP " + ICMTypeToString(record.service);
    case Protocol::IGMP:
        return " IGMP " + ICMTypeToString(record.service);
    case Protocol::Any:
        break;
    }
    return {};
}

} // namespace fenlock
