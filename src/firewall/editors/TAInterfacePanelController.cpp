/*
 * Shows this computer's interfaces and their addresses in a sheet. The table keeps no copy but
 * reads the interface manager's list whenever a cell is asked for, so the controller reloads it
 * before the sheet opens and again when the context reports a change. Closing the sheet runs the
 * caller's callback.
 */
#include "firewall/editors/TAInterfacePanelController.h"

#include "model/address/TFIPAddress.h"
#include "platform/Text.h"

namespace fenlock {

InterfaceListTable::InterfaceListTable(const FLNetworkInterfaceManager& interfaces)
    : TableModel(
          {{.identifier = "Interface", .title = text("Interface", "RulesEditor"), .width = 120},
           {.identifier = "IP address", .title = text("IP address", "RulesEditor"), .width = 160, .grows = true}}),
      interfaces_(interfaces)
{
}

Cell InterfaceListTable::cell(int row, const TableColumn& column) const
{
    // The index is not checked: row has to be below numberOfRows(), which counts this same list.
    const FLNetworkInterfaceItem& item = interfaces_.items()[size_t(row)];
    if (column.identifier == "Interface")
        return {item.name};
    if (column.identifier == "IP address")
        return {TFIPAddress(item.address).stringValue()};
    return {};
}

InterfaceListForm::InterfaceListForm() : Dialog(text("Available Interfaces", "RulesEditor"))
{
    constexpr int listWidth = 360;
    constexpr int listHeight = 180;
    IBok_->setDefault(true);
    IBarray_->setMinimumSize(listWidth, listHeight);
    accessible(IBarray_, text("Interfaces of this computer", "RulesEditor"));
    connect(IBok_, &QPushButton::clicked, this, &QDialog::accept);
    Column{
        Note{text("The interfaces of this computer, by which rules can name them:", "RulesEditor")},
        Grow{IBarray_},
        Row{Stretch{}, IBok_},
    }
        .attachTo(this);
}

// table_ is declared before form_, so it exists before the view is given its address and is
// destroyed after the view.
TAInterfacePanelController::TAInterfacePanelController(PaneContext& context) : table_(context.interfaces)
{
    form_.IBarray_->setTableModel(&table_);
    // Passing this as the context object ends the connection with the controller, so the lambda
    // never reaches a destroyed table.
    connect(&context, &PaneContext::networkInterfaceChanged, this, [this] { table_.reloadData(); });
}

void TAInterfacePanelController::showInterfaceSheetForWindow(QWidget* over, std::function<void()> didEnd)
{
    table_.reloadData();
    form_.IBarray_->scrollToTop();
    // The callback is moved into the lambda because this function returns while the sheet is still
    // open. The sheet's result is ignored, as there is nothing to accept or cancel, and an empty
    // didEnd is allowed.
    form_.beginSheet(over, [didEnd = std::move(didEnd)](bool) {
        if (didEnd)
            didEnd();
    });
}

} // namespace fenlock
