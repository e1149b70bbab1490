/*
 * Fills a read-only table from this computer's interface list, one row for each item. The columns
 * are chosen once, at construction, and cell goes by the column's identifier alone, so the
 * identifiers in both places have to match.
 */
#include "firewall/editors/OwnAddressTables.h"

#include "model/address/TFIPAddress.h"
#include "platform/Text.h"

namespace fenlock {
namespace {

std::vector<TableColumn> columnsFor(OwnAddressTable::Shows shows)
{
    if (shows == OwnAddressTable::Shows::Addresses)
        return {{.identifier = "Address", .title = text("Address", "RulesEditor"), .width = 160, .grows = true}};
    return {{.identifier = "From address", .title = text("From address", "RulesEditor"), .width = 160, .grows = true},
            {.identifier = "To address", .title = text("To address", "RulesEditor"), .width = 160, .grows = true}};
}

} // namespace

OwnAddressTable::OwnAddressTable(const FLNetworkInterfaceManager& interfaces, Shows shows)
    : TableModel(columnsFor(shows)), interfaces_(interfaces)
{
}

Cell OwnAddressTable::cell(int row, const TableColumn& column) const
{
    const FLNetworkInterfaceItem& item = interfaces_.items()[size_t(row)];
    if (column.identifier == "Address")
        return {TFIPAddress(item.address).stringValue()};
    // Clearing the host bits gives the network's first address: a last byte of 77 under a mask
    // byte of 240 becomes 64.
    if (column.identifier == "From address")
        return {TFIPAddress(item.address & item.netmask).stringValue()};
    // Setting the host bits gives the last address: the same 77 with the inverted mask byte 15
    // becomes 79.
    if (column.identifier == "To address")
        return {TFIPAddress(item.address | ~item.netmask).stringValue()};
    return {};
}

} // namespace fenlock
