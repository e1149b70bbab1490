#pragma once

#include "kit/tables/TableModel.h"
#include "model/system/Connections.h"

class QStandardItemModel;

namespace fenlock {

/// A TCP state by its name, as "ESTABLISHED"; one without a name by its number.
QString tcpStateName(TcpState state);

/// A port as the connection list shows it: empty for 0, else with its service's name from `menu` when there is one.
QString portText(quint16 port, const QStandardItemModel* menu);

/// The open connections, which cannot be selected.
class ConnectionModel : public TableModel {
public:
    /// Without menus, ports show as numbers.
    ConnectionModel(const QStandardItemModel* tcpPorts, const QStandardItemModel* udpPorts);

    ConnectionArray connections;

    int numberOfRows() const override { return int(connections.size()); }
    Cell cell(int row, const TableColumn& column) const override;
    bool shouldSelectRow(int) const override { return false; }

private:
    const QStandardItemModel* tcpPorts_;
    const QStandardItemModel* udpPorts_;
};

} // namespace fenlock
