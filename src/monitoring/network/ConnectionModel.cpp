/*
 * Makes the texts of the connection list. `cell` picks the port menu by protocol and passes it to
 * `portText`, which falls back to the bare number; the state column goes through `tcpStateName`.
 * Whoever replaces `connections` must also reload the table.
 */
#include "monitoring/network/ConnectionModel.h"

#include "kit/menus/FLMenuServer.h"
#include "model/address/TFIPAddress.h"

namespace fenlock {

QString tcpStateName(TcpState state)
{
    // The position in the list is the state's number, so the order must not change: 4 gives
    // "ESTABLISHED", while 11 is past the end and shows as "11".
    static const QStringList names{"CLOSED",     "LISTEN",  "SYN_SENT", "SYN_RCVD",   "ESTABLISHED", "CLOSE_WAIT",
                                   "FIN_WAIT_1", "CLOSING", "LAST_ACK", "FIN_WAIT_2", "TIME_WAIT"};
    const int number = int(state);
    return number >= 0 && number < names.size() ? names[number] : QString::number(number);
}

QString portText(quint16 port, const QStandardItemModel* menu)
{
    if (port == 0)
        return {};
    // With an item titled "HTTP" and tagged 80, port 80 shows as "HTTP (80)"; without such an
    // item, as "80".
    if (menu) {
        if (const std::optional<QString> service = titleOfItemWithTag(*menu, port))
            return formatText("%@ (%d)", *service, port);
    }
    return QString::number(port);
}

// The menus are neither copied nor owned here, so they must outlive the model.
ConnectionModel::ConnectionModel(const QStandardItemModel* tcpPorts, const QStandardItemModel* udpPorts)
    : TableModel({
          {.identifier = "Protocol", .title = text("Protocol", "Monitoring"), .width = 80},
          {.identifier = "local port", .title = text("Local Port", "Monitoring"), .width = 180},
          {.identifier = "remote address", .title = text("Remote Address", "Monitoring"), .width = 160},
          {.identifier = "remote port", .title = text("Remote Port", "Monitoring"), .width = 180, .grows = true},
          {.identifier = "Status", .title = text("Status", "Monitoring"), .width = 130},
      }),
      tcpPorts_(tcpPorts),
      udpPorts_(udpPorts)
{
}

Cell ConnectionModel::cell(int row, const TableColumn& column) const
{
    const ConnectionEntry& entry = connections[size_t(row)];
    const bool tcp = entry.protocol == Transport::Tcp;
    const QStandardItemModel* ports = tcp ? tcpPorts_ : udpPorts_;
    if (column.identifier == "Protocol")
        return {tcp ? "TCP" : "UDP"};
    if (column.identifier == "local port")
        return {portText(entry.localPort, ports)};
    if (column.identifier == "remote port")
        return {portText(entry.remotePort, ports)};
    // An address of 0 leaves the cell empty instead of showing zeros.
    if (column.identifier == "remote address")
        return {entry.remoteAddress == 0 ? QString() : TFIPAddress(entry.remoteAddress).stringValue()};
    // Any identifier not matched above ends here, which is how "Status" is served. UDP entries
    // show no state.
    return {tcp ? tcpStateName(entry.state) : QString()};
}

} // namespace fenlock
