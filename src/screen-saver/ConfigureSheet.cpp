/*
 * Shows the monitored services in a table that the user reorders. The sheet works on its own copy
 * of the order, so the caller's list stays as it was until the caller takes order() after the
 * sheet has run.
 */
#include "screen-saver/ConfigureSheet.h"

#include "screen-saver/ServiceOrder.h"

namespace fenlock {

OrderTable::OrderTable(QList<int> order, FLMonitoredServicesBase base)
    : TableModel({{.identifier = "Service", .title = text("Service"), .width = 300}}),
      tempArray_(std::move(order)),
      base_(std::move(base))
{
    reloadData();
}

Cell OrderTable::cell(int row, const TableColumn&) const
{
    // An entry of the order is a service's index in the base, not a row.
    return {serviceTitle(tempArray_[row], base_)};
}

ConfigureSheet::ConfigureSheet(const QList<int>& order, const FLMonitoredServicesBase& base)
    : EditorDialog(text("Fenlock Screen Saver")), table_(new OrderTable(order, base))
{
    // Hands the table to the sheet, which deletes it as its parent.
    table_->setParent(this);
    IBarray_->setTableModel(table_);
    IBarray_->setMinimumHeight(320);
    // The keys that move a service act on the selected one, so there is one from the start.
    if (table_->numberOfRows() > 0)
        IBarray_->selectRow(0);
    Column{
        Note{text("Drag the services into the order in which they are to be shown, from the top of the screen. "
                  "Alt+Up and Alt+Down move the selected one.")},
        Grow{accessible(IBarray_, text("Services"))},
        buttonRow(),
    }
        .attachTo(this);
}

} // namespace fenlock
