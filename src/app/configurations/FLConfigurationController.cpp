/*
 * Runs the configuration dialog on top of the cached list in RecordCache. A button takes the name
 * of the selected row, a sheet or a question follows, and the finishing step looks that name up
 * again before it asks the daemon to act. Names are carried instead of row numbers, because a
 * notification can replace the list in between. After a change the cache is brought up to date
 * first, then the table model, then the buttons and the label of the active name.
 */
#include "app/configurations/FLConfigurationController.h"

#include "app/configurations/ConfigurationNames.h"
#include "kit/menus/Command.h"
#include "kit/prompts/Alert.h"
#include "panes/ReadState.h"
#include "platform/Notifications.h"

namespace fenlock {

// Keeps no copy of the names: it reads the cached list at each call. New cache contents therefore
// need no handing over, but the table must still be told through reloadData or refresh.
class FLConfigurationController::Model : public TableModel {
public:
    explicit Model(const RecordCache& records)
        : TableModel({{.identifier = "name",
                       .title = text("Name", "Configuration"),
                       .width = 320,
                       .grows = true,
                       .sortable = false}}),
          records_(records)
    {
    }

    int numberOfRows() const override { return list().names.count(); }

    Cell cell(int row, const TableColumn&) const override
    {
        return {.text = list().names[row].toString(),
                .emphasis = row == list().activeIndex ? Cell::Strong : Cell::Normal};
    }

    QString identity(int row) const override { return list().names[row].toString(); }

private:
    const FLConfigurationManager& list() const { return *records_.gConfigurationManager; }

    const RecordCache& records_;
};

FLConfigurationController::FLConfigurationController(RecordCache& records, std::function<void()> initEveryTab,
                                                     QObject* parent)
    : QObject(parent),
      records_(records),
      initEveryTab_(std::move(initEveryTab)),
      model_(std::make_unique<Model>(records))
{
    form_.IBarray_->setTableModel(model_.get());
    connect(form_.IBarray_, &ListView::selectionDidChange, this,
            &FLConfigurationController::tableViewSelectionDidChange);
    connect(form_.IBduplicate_, &QPushButton::clicked, this, &FLConfigurationController::duplicateConfiguration);
    connect(form_.IBrename_, &QPushButton::clicked, this, &FLConfigurationController::renameConfiguration);
    connect(form_.IBremove_, &QPushButton::clicked, this, &FLConfigurationController::removeConfiguration);
    connect(form_.IBdone_, &QPushButton::clicked, this, [this] { endDialog(false); });
    connect(form_.IBselect_, &QPushButton::clicked, this, [this] { endDialog(true); });
    // Covers Escape and the closing of the window. QDialog::done emits rejected as well, so Done
    // leads here a second time; the dialog is hidden by then, and the visibility test in endDialog
    // ends the round.
    connect(&form_, &QDialog::rejected, this, [this] { endDialog(false); });
    newCloseWindowCommand(form_);
}

FLConfigurationController::~FLConfigurationController() = default;

void FLConfigurationController::showConfigurationEditorPanelWithParent(QWidget* over)
{
    // Only now: the application hears of a switch first, and fetches the list before this refreshes.
    if (!std::exchange(observing_, true))
        observeDistributedNotification(frontEnd::notification, frontEnd::configurationChanged, this,
                                       [this] { configurationDidChange(); });
    // The table may still show the list of the last opening, since notifications are ignored while
    // the dialog is hidden. It is reloaded before the active row is selected in it.
    model_->reloadData();
    form_.IBarray_->selectRow(records_.gConfigurationManager->activeIndex);
    tableViewSelectionDidChange();
    showActiveName();
    form_.runModal(over);
}

void FLConfigurationController::configurationDidChange()
{
    // Nothing is lost by returning: the next opening reloads the table and the label.
    if (!form_.isVisible())
        return;
    // A row number may stand for another configuration in the new list, so the selection is
    // dropped instead of being carried over to a wrong name.
    form_.IBarray_->deselectAll();
    model_->reloadData();
    tableViewSelectionDidChange();
    showActiveName();
}

// The buttons act on a selected row, so they stay off while the list that was never read shows none.
void FLConfigurationController::showActiveName()
{
    showReadState(*form_.IBarray_, records_.gConfigurationManager.isLoaded());
    const FLConfigurationManager& list = *records_.gConfigurationManager;
    // Without an entry at activeIndex the label is emptied, so that no earlier name remains in it.
    const ConfigurationName* active = list.names.at(list.activeIndex);
    form_.IBname_->setText(active ? active->toString() : QString());
}

std::optional<ConfigurationName> FLConfigurationController::selectedName() const
{
    const std::optional<int> row = form_.IBarray_->selectedRow();
    const ConfigurationName* name = row ? records_.gConfigurationManager->names.at(*row) : nullptr;
    return name ? std::optional(*name) : std::nullopt;
}

void FLConfigurationController::tableViewSelectionDidChange()
{
    const std::optional<int> row = form_.IBarray_->selectedRow();
    // An empty optional never equals a number, so no selection counts as not active. The lines
    // below therefore test the row as well: with nothing selected all four buttons are off, on the
    // active row just Rename and Duplicate are on.
    const bool active = row == records_.gConfigurationManager->activeIndex;
    form_.IBrename_->setEnabled(row.has_value());
    form_.IBduplicate_->setEnabled(row.has_value());
    form_.IBremove_->setEnabled(row && !active);
    form_.IBselect_->setEnabled(row && !active);
}

// Shared by both sheets. It prepares the question and the proposed name, keeps the OK button in
// step with the typed text, and hands that text to `finish` when the sheet is accepted. The sheet
// is captured by reference, which holds because both sheets are members of the controller.
void FLConfigurationController::openNameSheet(ConfigurationNameForm& sheet, const char* question,
                                              const ConfigurationName& name, const QString& proposal,
                                              std::function<void(const QString&)> finish)
{
    const auto check = [this, &sheet] {
        sheet.IBok_->setEnabled(isNewConfigurationName(*records_.gConfigurationManager, sheet.IBname_->text()));
    };
    // The sheets are used again at each opening. Without these two lines every opening would add
    // another connection, and one keystroke would run the check several times.
    sheet.disconnect(this);
    sheet.IBname_->disconnect(this);
    connect(sheet.IBname_, &QLineEdit::textEdited, this, check);
    sheet.IBlabel_->setText(formatText(text(question, "Configuration"), name.toString()));
    sheet.IBname_->setText(proposal);
    sheet.IBname_->selectAll();
    sheet.IBname_->setFocus();
    // setText does not emit textEdited, so the proposal is checked by hand. When renaming, the
    // proposal is the present name, which is already in the list: OK stays off until the user
    // changes it.
    check();
    sheet.beginSheet(&form_, [&sheet, finish = std::move(finish)](bool accepted) {
        if (accepted)
            finish(sheet.IBname_->text());
    });
}

// The name is taken now: a notification may replace the list, and drop the selection, while the sheet is open.
void FLConfigurationController::duplicateConfiguration()
{
    const std::optional<ConfigurationName> name = selectedName();
    if (!name)
        return;
    openNameSheet(duplicateSheet_, "Duplicate \"%s\" as:", *name,
                  duplicateProposal(name->toString(), text("Copy", "Configuration")),
                  [this, name = *name](const QString& typed) { finishDuplicateConfigurationPanel(name, typed); });
}

void FLConfigurationController::renameConfiguration()
{
    const std::optional<ConfigurationName> name = selectedName();
    if (!name)
        return;
    openNameSheet(renameSheet_, "Rename \"%s\" as:", *name, name->toString(),
                  [this, name = *name](const QString& typed) { finishRenameConfigurationPanel(name, typed); });
}

void FLConfigurationController::finishDuplicateConfigurationPanel(const ConfigurationName& name, const QString& typed)
{
    const FLConfigurationManager& list = *records_.gConfigurationManager;
    // Checked again, since the list may have changed while the sheet was open: the original may be
    // gone, or another configuration may now bear the typed name.
    if (indexOfConfiguration(list, name) == -1 || !isNewConfigurationName(list, typed))
        return;
    const ConfigurationName copyName(typed);
    records_.MPDuplicateConfiguration(name, copyName);
    refetchList();
    // The copy is found by its name. When the daemon made none, the configuration that was to be copied stays selected.
    const FLConfigurationManager& fetched = *records_.gConfigurationManager;
    const int copy = indexOfConfiguration(fetched, copyName);
    form_.IBarray_->selectRow(copy != -1 ? copy : indexOfConfiguration(fetched, name));
}

void FLConfigurationController::finishRenameConfigurationPanel(const ConfigurationName& name, const QString& typed)
{
    FLConfigurationManager& list = *records_.gConfigurationManager;
    // The row is looked up by the old name, as it may have moved since the sheet was opened. This
    // index stays valid below, because renaming changes the entry in place and fetches no new
    // list.
    const int index = indexOfConfiguration(list, name);
    if (index == -1 || !isNewConfigurationName(list, typed))
        return;
    const ConfigurationName newName(typed);
    // A name that the daemon did not take is not shown: the list names what the daemon holds.
    if (records_.MPRenameConfiguration(name, newName) != PortStatus::Success)
        return;
    list.names[index] = newName;
    // The active name is also cached apart from the list, so renaming the active configuration has
    // to change both. Renaming another one leaves the active name alone.
    if (index == list.activeIndex) {
        *records_.gActiveConfigurationName = newName;
        records_.SwitchConfiguration();
    }
    model_->refresh(); // Only a name changed: the row stays selected.
    tableViewSelectionDidChange();
    showActiveName();
}

void FLConfigurationController::removeConfiguration()
{
    const std::optional<ConfigurationName> name = selectedName();
    if (!name)
        return;
    const Alert question =
        irreversible(formatText(text("Remove configuration", "Configuration"), name->toString()), text("Delete"));
    // The Remove button was off for the active configuration, but another one may have been made
    // active while the question stood open. That is why the index is compared once more before
    // anything is deleted.
    confirm(&form_, question, [this, name = *name] {
        const FLConfigurationManager& list = *records_.gConfigurationManager;
        const int index = indexOfConfiguration(list, name);
        if (index == -1 || index == list.activeIndex)
            return;
        records_.MPDeleteConfiguration(name);
        refetchList();
        // The reloaded table has other contents at the old row: after row 1 of three is removed,
        // row 1 is the former row 2. Keeping the selection would aim the buttons at a
        // configuration that the user did not pick.
        form_.IBarray_->deselectAll();
        tableViewSelectionDidChange();
    });
}

void FLConfigurationController::refetchList()
{
    // The cache is filled before the model reloads, because the model reads straight from it.
    // Callers set the selection and the buttons themselves afterwards.
    records_.MPGetConfigurationManager();
    records_.MPGetWarehouse();
    model_->reloadData();
    showActiveName();
}

void FLConfigurationController::endDialog(bool select)
{
    if (select) {
        const std::optional<ConfigurationName> name = selectedName();
        const std::optional<int> row = form_.IBarray_->selectedRow();
        // A switch that the daemon did not take leaves the list marking the configuration whose records the tabs
        // show.
        if (name && row != records_.gConfigurationManager->activeIndex &&
            records_.MPSetActiveConfigurationName(*name) == PortStatus::Success) {
            // The cached index follows the daemon's success, then the records are switched, and
            // the tabs are filled last so that they show the new configuration.
            records_.gConfigurationManager->activeIndex = quint16(*row);
            records_.SwitchConfiguration();
            initEveryTab_();
        }
    }
    // Also stops the second call that comes from the rejected signal once the dialog is hidden.
    if (form_.isVisible())
        form_.done(select ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace fenlock
