/*
 * Lets the user pick one of several addresses in a sheet and hands the choice to a callback. The
 * controller keeps one form and one model for all its calls: each call refills the model, selects
 * the first row and opens the sheet, and the choice is read from the table when the sheet ends.
 */
#include "monitoring/traceroute/TAMultipleIPController.h"

namespace fenlock {

MultipleIPForm::MultipleIPForm() : EditorDialog(text("Choose an Address", "MultipleIP"))
{
    IBdomainlabel_->setTextFormat(Qt::PlainText);
    IBdomainlabel_->setWordWrap(true);
    IBarray_->setMinimumSize(280, 140);
    IBarray_->setAllowsEmptySelection(false);
    Column{IBdomainlabel_, Grow{accessible(IBarray_, text("Addresses", "MultipleIP"))}, buttonRow()}.attachTo(this);
}

TAMultipleIPController::AddressModel::AddressModel()
    : TableModel({{.identifier = "address", .title = text("Address", "MultipleIP"), .width = 260, .grows = true}})
{
}

TAMultipleIPController::TAMultipleIPController()
{
    form_.IBarray_->setTableModel(&model_);
    // The sheet can be accepted only while a row is selected, so an accepted answer has an address
    // to give.
    form_.setValidator([this] { return form_.IBarray_->selectedRow().has_value(); });
}

void TAMultipleIPController::showMultipleIPEditorForDomainName(const QString& host, const QStringList& addresses,
                                                               QWidget* over, Answer answer)
{
    // The new addresses must be in the model and reloaded before row 0 is selected, or the
    // selection would refer to the previous list.
    model_.addresses = addresses;
    model_.reloadData();
    form_.IBarray_->selectRow(0);
    form_.IBarray_->scrollSelectedRowsToVisibility();
    form_.IBdomainlabel_->setText(
        formatText(text("Multiple IPs are available for the domain \"%@\".", "MultipleIP"), host));
    // The callback uses the form and the model through `this`, so the controller must outlive the
    // open sheet. Cancel gives no address even though a row is still selected.
    form_.beginSheet(over, [this, answer = std::move(answer)](bool accepted) {
        const std::optional<int> row = form_.IBarray_->selectedRow();
        answer(accepted && row ? std::optional(model_.addresses[*row]) : std::nullopt);
    });
}

} // namespace fenlock
