#pragma once

#include "kit/tables/TableModel.h"
#include "model/daemon/RecordCache.h"

namespace fenlock {

/// The rows of a host list: its cached record's entries, in the record's order.
template <class Item>
class HostListModel final : public TableModel {
public:
    using List = ItemList<Item>;

    /// `dropped` takes the text of a drop, `switched` a click on the status box of a row.
    HostListModel(Cached<List>& list, std::vector<TableColumn> columns, std::function<void(const QString&)> dropped,
                  std::function<void(int row, bool on)> switched = {});

    int numberOfRows() const override { return list_->items.count(); }
    Cell cell(int row, const TableColumn& column) const override;
    QString identity(int row) const override;
    QString textOfRows(const QList<int>& rows) const override;

    const Item& itemAt(int row) const { return list_->items[row]; }

protected:
    bool shouldEdit(int row, const TableColumn& column) const override;
    void setChecked(int row, const TableColumn& column, bool checked) override;
    bool validateDrop(const QMimeData& data) const override;
    bool acceptDrop(const QMimeData& data) override;

private:
    Cached<List>& list_;
    std::function<void(const QString&)> dropped_;
    std::function<void(int, bool)> switched_;
};

/// Which row holds the host; none when no entry has that address and mask.
std::optional<int> rowOfHost(const auto& list, quint32 address, quint32 mask)
{
    const int row = FindIndexOfItemWithIPAddressAndMask(list, address, mask);
    return row < 0 ? std::nullopt : std::optional(row);
}

} // namespace fenlock
