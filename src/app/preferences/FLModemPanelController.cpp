/*
 * Lists the serial ports and sends the selected one a command that stops its modem from answering
 * calls, or lets it answer again. The ports are looked for once, when the panel is set up, and the
 * table reads them through Model straight from the controller's vector. A change to that vector
 * therefore needs a reloadData() after it.
 */
#include "app/preferences/FLModemPanelController.h"

#include "kit/prompts/Alert.h"

namespace fenlock {

class FLModemPanelController::Model : public TableModel {
public:
    explicit Model(const std::vector<SerialPort>& ports)
        : TableModel({{.identifier = "SerialPort",
                       .title = text("Serial port", "Preferences"),
                       .width = 200,
                       .grows = true,
                       .sortable = false}}),
          ports_(ports)
    {
    }

    int numberOfRows() const override { return int(ports_.size()); }
    Cell cell(int row, const TableColumn&) const override { return {.text = ports_[size_t(row)].name}; }
    // Rows are identified by path, so two ports that show the same name stay distinct.
    QString identity(int row) const override { return ports_[size_t(row)].path; }

private:
    // A reference to the controller's vector, not a copy. The controller declares the vector
    // before model_, so it is made first and destroyed last.
    const std::vector<SerialPort>& ports_;
};

ModemPanelForm::ModemPanelForm()
{
    accessible(IBarray_, text("Modems", "Preferences"));
    IBarray_->setEmptyHint(text("No modem is connected.", "Preferences"));
    IBarray_->setMinimumHeight(160);
    Column{
        Note{text("A modem that answers calls by itself can let anyone in, past the firewall. Secure keeps the "
                  "selected modem from answering; Reset lets it answer on the third ring again.",
                  "Preferences")},
        Grow{IBarray_},
        Row{Stretch{}, IBreset_, IBsecure_},
    }
        .attachTo(this);
}

FLModemPanelController::FLModemPanelController(Finder findSerialPorts)
    : findSerialPorts_(std::move(findSerialPorts)), model_(std::make_unique<Model>(serialPortArray_))
{
}

// Defined here because unique_ptr needs the complete Model to delete it, and the header only
// declares that class.
FLModemPanelController::~FLModemPanelController() = default;

QWidget* FLModemPanelController::loadForm()
{
    form_ = new ModemPanelForm;
    return form_;
}

void FLModemPanelController::initPreferencePanel()
{
    // Assigned into the same vector that the model refers to, and before reloadData(), so the
    // table finds the new rows.
    serialPortArray_ = findSerialPorts_();
    form_->IBarray_->setTableModel(model_.get());
    model_->reloadData();
    const bool any = !serialPortArray_.empty();
    form_->IBreset_->setEnabled(any);
    form_->IBsecure_->setEnabled(any);
    // Starting with a selected row shows which modem the buttons act on; selectedPort() would take
    // the first one anyway.
    if (any)
        form_->IBarray_->selectRow(0);
    connect(form_->IBsecure_, &QPushButton::clicked, this, &FLModemPanelController::secure);
    connect(form_->IBreset_, &QPushButton::clicked, this, &FLModemPanelController::reset);
}

const SerialPort& FLModemPanelController::selectedPort() const
{
    // With no selection this is row 0. On an empty list at() would throw, so both callers check
    // for ports first.
    return serialPortArray_.at(size_t(form_->IBarray_->selectedRow().value_or(0)));
}

void FLModemPanelController::secure()
{
    if (serialPortArray_.empty())
        return;
    // Any result but 0 counts as a failure, and the user is told that the modem may still answer.
    if (SendMessageToModem(selectedPort(), secureCommand) != 0)
        runAlert(form_, {.title = text("Broken Communication.", "Fenlock"),
                         .message = text("It was not possible to communicate with the Modem port you selected.\rThis "
                                         "modem port has not been securized.",
                                         "Fenlock"),
                         .style = Alert::Warning});
}

// Whether it worked is not told: a modem that answers again is no danger.
void FLModemPanelController::reset()
{
    if (!serialPortArray_.empty())
        SendMessageToModem(selectedPort(), resetCommand);
}

} // namespace fenlock
