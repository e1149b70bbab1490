/*
 * Turns one export record and its accompanying texts into the nine columns that the export formats
 * share. Numbers that mean nothing for a record become empty text, so each row has the same width
 * as the headings. The format plug-ins call exportRow() and pass the result, after their own
 * quoting, to writeText().
 */
#include "standin/plugins/ExportRow.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace fenlock::standin {
namespace {

constexpr uint16_t tcp = 1;
constexpr uint16_t udp = 2;

// The number is a position in the list: 2 gives "UDP", while 0 and anything above 4 give empty
// text.
std::string protocolName(uint16_t protocol)
{
    constexpr std::array names{"", "TCP", "UDP", "ICMP", "IGMP"};
    return protocol < names.size() ? names[protocol] : "";
}

std::string interfaceName(const FLExportRecord& record)
{
    // The name may fill its field without a closing zero, so the length is bounded by the field.
    // "en" with unit 1 becomes "en1"; without a name the unit is dropped.
    const std::string name(record.interface, strnlen(record.interface, sizeof record.interface));
    return name.empty() ? name : name + std::to_string(record.unit);
}

} // namespace

ExportRow exportHeadings()
{
    return {"Date",     "Event",       "Address",          "Source",   "Destination",
            "Protocol", "Source Port", "Destination Port", "Interface"};
}

ExportRow exportRow(const FLExportRecord& record, const char* const* values, int32_t count)
{
    // An index past the count and a null entry both read as empty text, so callers need no checks.
    const auto value = [&](int index) { return std::string(index < count && values[index] ? values[index] : ""); };
    const auto host = [&](uint32_t address, int addressIndex, int nameIndex) {
        if (address == 0)
            return std::string();
        // With a host name the cell reads "name (address)", without one just the address.
        return value(nameIndex).empty() ? value(addressIndex) : value(nameIndex) + " (" + value(addressIndex) + ")";
    };
    const auto port = [&](uint16_t number) {
        return record.protocol == tcp || record.protocol == udp ? std::to_string(number) : "";
    };

    const std::string address = host(record.address, FLExportAddress, FLExportHostName);
    // Without a packet only three cells are given; the other six of the array become empty
    // strings.
    if (!record.packetPresent)
        return {exportDate(record.date), value(FLExportKindText), address};
    return {exportDate(record.date),
            value(FLExportKindText),
            address,
            host(record.sourceAddress, FLExportSourceAddress, FLExportSourceHostName),
            host(record.destinationAddress, FLExportDestinationAddress, FLExportDestinationHostName),
            protocolName(record.protocol),
            port(record.sourcePort),
            port(record.destinationPort),
            interfaceName(record)};
}

std::string exportDate(int64_t time)
{
    const std::time_t seconds = time;
    std::tm local{};
    localtime_r(&seconds, &local);
    std::array<char, 32> buffer;
    // strftime returns the length written, here 19 characters for a four-digit year, which becomes
    // the length of the string.
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), "%F %T", &local)};
}

void writeText(int file, const std::string& text)
{
    // The fixed format keeps percent signs in the text from being read as conversions.
    dprintf(file, "%s", text.c_str());
}

} // namespace fenlock::standin
