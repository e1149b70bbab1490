#pragma once

#include "kit/tables/TableModel.h"
#include "model/system/FLNetworkInterfaceManager.h"

namespace fenlock {

/// This computer's addresses, or the first and last addresses of its networks, for reading only.
class OwnAddressTable : public TableModel {
public:
    enum class Shows { Addresses, Networks };

    OwnAddressTable(const FLNetworkInterfaceManager& interfaces, Shows shows);

    int numberOfRows() const override { return int(interfaces_.items().size()); }
    Cell cell(int row, const TableColumn& column) const override;
    bool shouldSelectRow(int) const override { return false; }

private:
    const FLNetworkInterfaceManager& interfaces_;
};

} // namespace fenlock
