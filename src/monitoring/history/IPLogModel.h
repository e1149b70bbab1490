#pragma once

#include "kit/tables/TableModel.h"
#include "model/log/IPLogFile.h"

#include <functional>

namespace fenlock {

/// The history of this computer's addresses, in the order of `order`.
class IPLogModel : public TableModel {
public:
    IPLogModel();

    std::vector<FLIPLogRecord> records;
    /// Positions in `records`, as shown.
    std::vector<int> order;
    QString dateFormat;

    const FLIPLogRecord& recordAt(int row) const { return records[size_t(order[size_t(row)])]; }

    int numberOfRows() const override { return int(order.size()); }
    Cell cell(int row, const TableColumn& column) const override;
    QString identity(int row) const override;
    QString textOfRows(const QList<int>& rows) const override;
};

} // namespace fenlock
