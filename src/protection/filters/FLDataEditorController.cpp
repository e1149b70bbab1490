/*
 * Runs the modal editor for one vault entry, with a sheet on top of it for a single port. run()
 * unscrambles a private copy of the entry, fills the form and blocks; the port methods change that
 * copy directly, while label and text reach it only through endDialog() when the user accepts. The
 * copy is scrambled again before run() returns, so the caller gets either a finished scrambled
 * entry or nothing. The port list reads the same copy, and so has to be reloaded whenever its
 * ports change.
 */
#include "protection/filters/FLDataEditorController.h"

#include "kit/forms/FormattedField.h"
#include "kit/prompts/Alert.h"
#include "platform/Clock.h"
#include "protection/filters/entries/BoundedTextFormatter.h"
#include "protection/filters/shared/RemoveRows.h"

#include <QStandardItemModel>

namespace fenlock {
namespace {

constexpr qsizetype maxLabelLength = 63;
constexpr qsizetype minDataLength = 4;

QString dataEditor(const char* key)
{
    return text(key, "DataEditor");
}

} // namespace

PortModel::PortModel(const RecordList<quint16>& ports, QStandardItemModel& services)
    : TableModel({{.identifier = "Port", .title = dataEditor("Port"), .width = 200, .grows = true}}),
      ports_(ports),
      services_(services)
{
}

// Shows the title of the service whose menu tag equals the port, or the bare number if there is
// none: 50123 without a menu item appears as "50123".
Cell PortModel::cell(int row, const TableColumn&) const
{
    const quint16 port = ports_[row];
    return {titleOfItemWithTag(services_, port).value_or(QString::number(port))};
}

FLDataEditorController::FLDataEditorController(PaneContext& context)
    : context_(context), ports_(entry_.ports, *context.menus.sharedTCPUDPMenu())
{
    setFormatter(form_.IBlabel_, BoundedTextFormatter(maxLabelLength, FixedText<128>::maxBytes));
    setFormatter(form_.IBdata_, BoundedTextFormatter(FixedText<64>::maxBytes, FixedText<64>::maxBytes));
    setFormatter(portForm_.IBport_, TFUnsignedShortFormatter());
    portForm_.IBpopUpButton_->setModel(context.menus.sharedTCPUDPMenu());
    form_.IBarray_->setTableModel(&ports_);
    form_.setValidator([this] { return endDialog(); });
    // An empty field would convert to 0 and be stored as port 0, so it is refused here while the
    // sheet is still open.
    portForm_.setValidator([this] {
        if (!portForm_.IBport_->text().isEmpty())
            return true;
        refuse(&portForm_, dataEditor("Incorrect port data."), dataEditor("Check that you set a value for the port."));
        return false;
    });

    connect(form_.IBarray_, &ListView::selectionDidChange, this, &FLDataEditorController::updateButtons);
    connect(form_.IBarray_, &ListView::doubleAction, this, &FLDataEditorController::editPort);
    connect(form_.IBadd_, &QPushButton::clicked, this, &FLDataEditorController::addPort);
    connect(form_.IBedit_, &QPushButton::clicked, this, &FLDataEditorController::editPort);
    connect(form_.IBremove_, &QPushButton::clicked, this, &FLDataEditorController::removePorts);
    connect(portForm_.IBpopUpButton_, &PopUpButton::chosen, this, &FLDataEditorController::switchPort);
    connect(portForm_.IBport_, &QLineEdit::textEdited, this, &FLDataEditorController::portTextDidChange);
}

std::optional<FLDataVaultListItem> FLDataEditorController::run(QWidget* over, const FLDataVaultListItem& entry)
{
    const Result<VaultKeys> keys = readVaultKeys();
    if (!keys) {
        refuse(over, text("The data vault cannot be opened.", "DataEditor"), keys.error().message);
        return {};
    }
    // The keys are kept for the whole run, because the entry is scrambled again with the same ones
    // at the end.
    keys_ = *keys;
    entry_ = entry;
    FLDataVaultListItemDecrypt(entry_, keys_);
    // The selection and the port mode are left over from the previous entry, since one controller
    // serves all runs.
    form_.IBarray_->deselectAll();
    ports_.reloadData();
    portMode_ = PortMode::None;
    form_.IBlabel_->setText(entry_.label.toString());
    form_.IBdata_->setText(entry_.data.toString());
    updateButtons();
    form_.IBdata_->setFocus();
    form_.IBdata_->selectAll();

    const bool accepted = form_.runModal(over);
    // The text in the clear stays in the window no longer than it is open.
    emptyField(form_.IBdata_);
    // This comes before the test for Cancel, so that entry_, which outlives the call, does not
    // keep the clear text in either case.
    FLDataVaultListItemEncrypt(entry_, keys_);
    if (!accepted)
        return {};
    return entry_;
}

// Writes to the entry only after the length test: "abc" is refused and leaves label, text and date
// as they were. An accepted entry gets a new date even if nothing was typed.
bool FLDataEditorController::endDialog()
{
    const QString data = form_.IBdata_->text();
    if (data.size() < minDataLength) {
        refuse(&form_, dataEditor("The data is too small to be protected."),
               dataEditor("The data must be at least 4 characters long."));
        return false;
    }
    entry_.label = form_.IBlabel_->text();
    entry_.data = data;
    entry_.date = quint32(currentTime());
    return true;
}

void FLDataEditorController::updateButtons()
{
    const int selected = form_.IBarray_->numberOfSelectedRows();
    form_.IBedit_->setEnabled(selected == 1);
    form_.IBremove_->setEnabled(selected > 0);
}

void FLDataEditorController::addPort()
{
    portMode_ = PortMode::Adding;
    openPortEditor(0);
}

// Also reached by a double click, so it tests for a selected row itself and does not rely on the
// Edit button being disabled.
void FLDataEditorController::editPort()
{
    const std::optional<int> row = form_.IBarray_->selectedRow();
    if (!row)
        return;
    portMode_ = PortMode::Editing;
    editedPort_ = *row;
    openPortEditor(entry_.ports[*row]);
}

void FLDataEditorController::openPortEditor(quint16 port)
{
    portForm_.IBport_->setText(QString::number(port));
    // QLineEdit emits textEdited only for typing, not for setText(), so the service menu has to be
    // matched by hand.
    portTextDidChange();
    portForm_.beginSheet(&form_, [this](bool accepted) {
        if (accepted)
            finishEditingPortEditorPanel();
    });
}

// If the list takes no further port, add() fails and the second branch is skipped too, because the
// mode is still Adding. An edit looks its row up again before it writes.
void FLDataEditorController::finishEditingPortEditorPanel()
{
    const quint16 port = quint16(portForm_.IBport_->text().toUInt());
    if (portMode_ == PortMode::Adding && entry_.ports.add(port)) {
        ports_.reloadData();
        form_.IBarray_->selectRow(entry_.ports.count() - 1);
    } else if (portMode_ == PortMode::Editing && entry_.ports.at(editedPort_)) {
        entry_.ports[editedPort_] = port;
        ports_.refresh();
    }
}

void FLDataEditorController::removePorts()
{
    const int selected = form_.IBarray_->numberOfSelectedRows();
    if (selected == 0)
        return;
    confirm(&form_,
            irreversible(text(selected == 1 ? "Remove one entry" : "Remove many entries", "Fenlock"), text("Remove")),
            [this] {
                const QList<int> rows = form_.IBarray_->selectedRows();
                // The rows are removed before the selection is cleared and the list reloaded, so
                // no selection is left on rows that are gone.
                removeRows(entry_.ports, rows);
                form_.IBarray_->deselectAll();
                ports_.reloadData();
                updateButtons();
            });
}

// Copies the chosen service's port into the field; a negative tag stands for no port and leaves
// the text alone. setText() does not emit textEdited, so this does not call back into
// portTextDidChange().
void FLDataEditorController::switchPort(int tag)
{
    if (tag >= 0)
        portForm_.IBport_->setText(QString::number(tag));
}

void FLDataEditorController::portTextDidChange()
{
    const QString typed = portForm_.IBport_->text();
    // Falls back to the first menu item when the field is empty or no service has the typed port.
    if (typed.isEmpty() || !portForm_.IBpopUpButton_->selectItemWithTag(int(typed.toUInt())))
        portForm_.IBpopUpButton_->setCurrentIndex(0);
}

} // namespace fenlock
