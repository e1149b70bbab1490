/*
 * Pairs a table model that holds a list of service indexes with the dialog that displays it.
 * Dragging changes the model's list in place, and the dialog's order() reads that same list.
 */
#pragma once

#include "kit/prompts/Dialog.h"
#include "kit/tables/FLTableView.h"
#include "model/records/Traffic.h"

namespace fenlock {

/// The services in their order, which dragging changes.
class OrderTable : public TableModel {
public:
    OrderTable(QList<int> order, FLMonitoredServicesBase base);

    const QList<int>& order() const { return tempArray_; }

    int numberOfRows() const override { return int(tempArray_.size()); }
    Cell cell(int row, const TableColumn&) const override;
    // The service index rather than the row, so the identity stays with a service when it moves.
    QString identity(int row) const override { return QString::number(tempArray_[row]); }

private:
    QString reorderType() const override { return "FenlockSaver"; }
    // `to` is the final position: moving 0 to 2 turns 4, 7, 9 into 7, 9, 4.
    void reorder(int from, int to) override { tempArray_.move(from, to); }

    QList<int> tempArray_;
    FLMonitoredServicesBase base_;
};

class ConfigureSheet : public EditorDialog {
public:
    ConfigureSheet(const QList<int>& order, const FLMonitoredServicesBase& base);

    const QList<int>& order() const { return table_->order(); }

private:
    FL_WIDGET(FLTableView, IBarray_);
    OrderTable* table_;
};

} // namespace fenlock
