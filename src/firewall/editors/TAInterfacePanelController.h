#pragma once

#include "kit/prompts/Dialog.h"
#include "kit/tables/FLTableView.h"
#include "kit/tables/TableModel.h"
#include "panes/PaneContext.h"

namespace fenlock {

/// The names and addresses of this computer's interfaces, for reading only.
class InterfaceListTable : public TableModel {
public:
    explicit InterfaceListTable(const FLNetworkInterfaceManager& interfaces);

    int numberOfRows() const override { return int(interfaces_.items().size()); }
    Cell cell(int row, const TableColumn& column) const override;
    bool shouldSelectRow(int) const override { return false; }

private:
    const FLNetworkInterfaceManager& interfaces_;
};

struct InterfaceListForm : Dialog {
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QPushButton, IBok_, text("OK"));

    InterfaceListForm();
};

/// A sheet that lists this computer's interfaces, so that the user sees which names exist. It follows their changes.
class TAInterfacePanelController : public QObject {
    Q_OBJECT

public:
    explicit TAInterfacePanelController(PaneContext& context);

    /// Returns at once; `didEnd` is called when the user has closed the sheet.
    void showInterfaceSheetForWindow(QWidget* over, std::function<void()> didEnd);

    InterfaceListForm& form() { return form_; }

private:
    InterfaceListTable table_;
    InterfaceListForm form_;
};

} // namespace fenlock
