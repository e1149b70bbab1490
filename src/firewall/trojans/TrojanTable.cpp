/*
 * Turns trojans and their switches into table cells. The table passes the currently cached record
 * to trojanCell, or null while none is loaded. A click changes nothing here: setChecked just emits
 * statusClicked, and the controller alters the record and refreshes the table.
 */
#include "firewall/trojans/TrojanTable.h"

namespace fenlock {
namespace {

// An empty cell means that no service uses the protocol. One that does, but for which portsText
// finds no numbers to list, shows "Yes" instead.
Cell protocolCell(const TrojanDescription& trojan, Protocol protocol)
{
    const QString ports = portsText(trojan.services, protocol);
    if (!usesProtocol(trojan.services, protocol))
        return {};
    return {.text = ports.isEmpty() ? text("Yes", "Firewall") : ports, .picture = "bluebutton"};
}

} // namespace

// The identifiers are keys that trojanCell, setChecked and the print view compare with, so they
// must be renamed together.
TrojanTable::TrojanTable(RecordCache& records, std::vector<TrojanDescription> trojans)
    : TableModel({
          {.identifier = "status", .title = text("On", "Firewall"), .width = 36, .kind = TableColumn::CheckBox},
          {.identifier = "name", .title = text("Name", "Firewall"), .width = 260, .grows = true},
          {.identifier = "tcp", .title = text("TCP", "Firewall"), .width = 56, .kind = TableColumn::Picture},
          {.identifier = "udp", .title = text("UDP", "Firewall"), .width = 56, .kind = TableColumn::Picture},
      }),
      records_(records),
      array_(std::move(trojans))
{
}

Cell TrojanTable::cell(int row, const TableColumn& column) const
{
    return trojanCell(trojanAt(row), records_.gTrojanDerby.isLoaded() ? &*records_.gTrojanDerby : nullptr,
                      column.identifier);
}

void TrojanTable::setChecked(int row, const TableColumn& column, bool checked)
{
    if (column.identifier == "status")
        emit statusClicked(row, checked);
}

Cell trojanCell(const TrojanDescription& trojan, const FLTrojanDerby* derby, const QString& column)
{
    if (column == "status") {
        const TrojanSwitch* entry = derby ? switchOf(*derby, trojan) : nullptr;
        // A missing record and a trojan without an entry end alike, in a cell with no checked
        // state, which differs from a switch that is off.
        if (!entry)
            return {};
        return {.text = text(entry->status ? "Stopped" : "Let through", "Firewall"), .checked = entry->status != 0};
    }
    if (column == "name")
        return {trojan.name};
    if (column == "tcp")
        return protocolCell(trojan, Protocol::TCP);
    if (column == "udp")
        return protocolCell(trojan, Protocol::UDP);
    return {};
}

} // namespace fenlock
