/*
 * Tests whether a typed key occurs in one field of a log record. The scope, numbered from 1, picks
 * the field, and the same number less one indexes the menu titles and the item labels, so the
 * enumeration and both arrays must keep one order. A stored number goes through searchScopeOf
 * first, which keeps those lookups in range.
 */
#include "firewall/log/LogSearch.h"

#include "firewall/log/LogCells.h"
#include "model/address/TFIPAddress.h"
#include "platform/Text.h"

namespace fenlock {
namespace {

/// Empty for a record that has no such text.
QString scopeText(const FLLogRecord& record, SearchScope scope)
{
    switch (scope) {
    case SearchScope::SourceAddress:
        return TFIPAddress(record.sourceAddress).stringValue();
    case SearchScope::DestinationAddress:
        return TFIPAddress(record.destinationAddress).stringValue();
    case SearchScope::SourcePort:
        return QString::number(record.sourcePort);
    case SearchScope::DestinationPort:
        return QString::number(record.destinationPort);
    case SearchScope::Interface:
        return interfaceText(record);
    case SearchScope::Protocol:
        return protocolName(record.protocol);
    }
    return {};
}

} // namespace

SearchScope searchScopeOf(int tag)
{
    return tag >= int(SearchScope::SourceAddress) && tag <= int(SearchScope::Protocol) ? SearchScope(tag)
                                                                                       : SearchScope::SourceAddress;
}

QString searchScopeTitle(SearchScope scope)
{
    static const std::array titles{"Source Address",   "Destination Address", "Source Port",
                                   "Destination Port", "Interface",           "Protocol"};
    // Protocol is 6 and reads entry 5.
    return text(titles[size_t(scope) - 1], "Firewall");
}

QString searchItemLabel(SearchScope scope)
{
    static const std::array labels{"Search \"Source Address\"", "Search \"Destination Address\"",
                                   "Search \"Source Port\"",    "Search \"Destination Port\"",
                                   "Search \"Interface\"",      "Search \"Protocol\""};
    return text(labels[size_t(scope) - 1]);
}

bool matchesSearch(const FLLogRecord& record, SearchScope scope, const QString& key)
{
    if (record.sourceAddress == 0 || record.destinationAddress == 0)
        return false;
    const QString field = scopeText(record, scope);
    // The key may stand anywhere in the field: "80" finds the ports 80, 8080 and 1800. An empty
    // key matches any field that has text.
    return !field.isEmpty() && field.contains(key, Qt::CaseSensitive);
}

} // namespace fenlock
