#pragma once

#include "kit/prompts/Dialog.h"
#include "kit/tables/FLTableView.h"
#include "kit/tables/TableModel.h"

#include <functional>
#include <optional>

namespace fenlock {

struct MultipleIPForm : EditorDialog {
    FL_WIDGET(QLabel, IBdomainlabel_);
    FL_WIDGET(FLTableView, IBarray_);

    MultipleIPForm();
};

/// Asks which of a host's addresses to use.
class TAMultipleIPController : public QObject {
public:
    /// Gets the chosen address, or none for Cancel.
    using Answer = std::function<void(std::optional<QString> address)>;

    TAMultipleIPController();

    /// Opens a sheet on the window of `over` that lists `addresses` with the first selected.
    void showMultipleIPEditorForDomainName(const QString& host, const QStringList& addresses, QWidget* over,
                                           Answer answer);

private:
    struct AddressModel : TableModel {
        AddressModel();
        int numberOfRows() const override { return int(addresses.size()); }
        Cell cell(int row, const TableColumn&) const override { return {addresses[row]}; }
        QStringList addresses;
    };

    MultipleIPForm form_;
    AddressModel model_;
};

} // namespace fenlock
