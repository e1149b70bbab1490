/*
 * Shows one part of a service in the form and reads it back: a protocol with ports, one with
 * message types and codes, or one with neither. The same two fields serve as ports or as type and
 * code. showPart() sets up the panel for the protocol, which goes on to switchProtocol() for the
 * mode, and then fills in the values. The handlers for protocol and mode change only the form, so
 * the part keeps its old values until readPart() hands everything to storeServicePart().
 */
#include "firewall/editors/FLServiceEditorController.h"

#include "firewall/editors/parts/ServicePartFields.h"
#include "kit/forms/FormattedField.h"

namespace fenlock {
namespace {

const ObjectEditorTexts serviceTexts{
    "This service contains incorrect data.",
    "Check that you set a value for the service ports.",
    "The service has no name.",
    "Please set a name for the service.",
    "This service name is already in use.",
    "Please set another name for the service.",
};

constexpr quint32 largestPort = 65535;
constexpr quint32 largestCode = 255;

} // namespace

FLServiceEditorController::FLServiceEditorController(PaneContext& context)
    : ObjectEditor(context.records, form_, serviceTexts), menus_(context.menus)
{
    attachForm();
    using Self = FLServiceEditorController;
    setFormatter(form_.IBport1_, TFUnsignedShortFormatter(1, largestPort));
    setSecondMaximum(largestPort);
    connect(form_.IBprotocol_, &PopUpButton::chosen, this, &Self::protocolChosen);
    connect(form_.IBmatrix_, &RadioGroup::clicked, this, &Self::switchType);
    connect(form_.IBportNumber_, &PopUpButton::chosen, this, &Self::switchPort);
    connect(form_.IBport1_, &QLineEdit::textEdited, this, &Self::followFirstField);
    connect(form_.IBcode_, &QCheckBox::clicked, this, &Self::switchCode);
}

void FLServiceEditorController::setSecondMaximum(quint32 maximum)
{
    setFormatter(form_.IBport2_, TFUnsignedShortFormatter(1, maximum));
}

// This ignores the mode and the code box. IBport2_ and IBportNumber_ also depend on those, so they
// match the part only once showPart() has run afterwards.
void FLServiceEditorController::setPartControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{form_.IBlabelPort1_, form_.IBlabelPort2_, form_.IBport1_,
                                                            form_.IBport2_, form_.IBmatrix_, form_.IBprotocol_,
                                                            form_.IBportNumber_, form_.IBcode_, form_.IBbroadcast_})
        control->setEnabled(enabled);
}

void FLServiceEditorController::showPart()
{
    form_.IBprotocol_->selectItemWithTag(int(part().protocol));
    switchPanelInterfaceForProtocol(part().protocol, part().mode);
    initValueForCurrentSubService();
}

void FLServiceEditorController::switchPanelInterfaceForProtocol(Protocol protocol, Mode mode)
{
    const bool locked = isPredefined();
    QAbstractButton* interval = form_.IBmatrix_->cellWithTag(ServiceEditorForm::Interval);
    form_.IBgroup_->setVisible(hasPorts(protocol) || hasTypes(protocol));
    if (hasPorts(protocol)) {
        interval->setVisible(true);
        interval->setEnabled(!locked);
        form_.IBmatrix_->cellWithTag(ServiceEditorForm::Any)->setText(text("Any port", "RulesEditor"));
        form_.IBmatrix_->cellWithTag(ServiceEditorForm::Single)->setText(text("Specified port", "RulesEditor"));
        form_.IBportNumber_->setModel(protocol == Protocol::TCP ? menus_.sharedTCPMenu() : menus_.sharedUDPMenu());
        // No entry is current until the caller picks one: initValueForCurrentSubService() does so
        // only for a single value, while protocolChosen() takes the first entry.
        form_.IBportNumber_->setCurrentIndex(-1);
        setSecondMaximum(largestPort);
    } else if (hasTypes(protocol)) {
        interval->setVisible(false);
        interval->setEnabled(false);
        form_.IBmatrix_->cellWithTag(ServiceEditorForm::Any)->setText(text("Any type", "RulesEditor"));
        form_.IBmatrix_->cellWithTag(ServiceEditorForm::Single)->setText(text("Specified type", "RulesEditor"));
        form_.IBportNumber_->setModel(menus_.sharedICMPMenu());
        form_.IBportNumber_->setCurrentIndex(-1);
        setSecondMaximum(largestCode);
    }
    switchProtocol(protocol, mode);
}

// Shows the fields of a mode.
void FLServiceEditorController::switchProtocol(Protocol protocol, Mode mode)
{
    form_.IBmatrix_->selectCellWithTag(int(mode));
    if (!hasPorts(protocol) && !hasTypes(protocol)) {
        form_.fitContent();
        return;
    }
    const bool single = mode == Mode::Single;
    const bool interval = hasPorts(protocol) && mode == Mode::Interval;
    form_.IBgroup1_->setVisible(single || interval);
    // For types the second group holds the code, which goes with a single type; for ports it holds
    // the end of an interval.
    form_.IBgroup2_->setVisible(interval || (hasTypes(protocol) && single));
    form_.IBcode_->setVisible(hasTypes(protocol));
    form_.IBlabelPort1_->setText(interval ? text("From", "RulesEditor") : QString());
    form_.IBlabelPort2_->setText(interval ? text("To", "RulesEditor") : QString());
    form_.IBlabelPort1_->setVisible(interval);
    form_.IBlabelPort2_->setVisible(interval);
    // For a predefined service the menu keeps the state that setPartControlsEnabled() gave it.
    if (!isPredefined())
        form_.IBportNumber_->setEnabled(single);
    form_.fitContent();
}

void FLServiceEditorController::initValueForCurrentSubService()
{
    const FLServicePart& shown = part();
    const bool locked = isPredefined();
    const bool hasCode = shown.options.has(FLServicePart::Option::HasCode);
    QString first;
    QString second;
    bool secondEnabled = true;
    if (hasPorts(shown.protocol)) {
        // With ports, Any leaves both fields empty, Single fills the first and Interval fills
        // both: a part from 80 to 90 shows "80" and "90".
        if (shown.mode != Mode::Any)
            first = QString::number(shown.first);
        if (shown.mode == Mode::Interval)
            second = QString::number(shown.second);
    } else if (hasTypes(shown.protocol)) {
        first = QString::number(shown.first);
        if (hasCode)
            second = QString::number(shown.second);
        secondEnabled = hasCode;
    }
    // Every part sets both fields, so that nothing of the part shown before stays behind.
    form_.IBport1_->setText(first);
    form_.IBport2_->setText(second);
    // As a code, the second field can be typed in only while its box is checked. It is set here
    // because setChecked() does not emit clicked, so switchCode() does not run for the line below.
    form_.IBport2_->setEnabled(secondEnabled && !locked);
    form_.IBcode_->setChecked(hasCode);
    if (shown.mode == Mode::Single && !form_.IBportNumber_->selectItemWithTag(shown.first))
        form_.IBportNumber_->setCurrentIndex(0);
    form_.IBbroadcast_->setChecked(shown.options.has(FLServicePart::Option::Broadcast));
}

bool FLServiceEditorController::readPart()
{
    // A negative tag, such as -1, becomes 0, so that Mode is not made from a number below its
    // range.
    return storeServicePart(part(), {.protocol = shownProtocol(),
                                     .mode = Mode(std::max(0, form_.IBmatrix_->selectedTag())),
                                     .first = form_.IBport1_->text(),
                                     .second = form_.IBport2_->text(),
                                     .hasCode = form_.IBcode_->isChecked(),
                                     .broadcast = form_.IBbroadcast_->isChecked()});
}

void FLServiceEditorController::protocolChosen(int tag)
{
    if (!isEditing() || !hasPart() || isPredefined())
        return;
    emptyField(form_.IBport1_);
    emptyField(form_.IBport2_);
    form_.IBcode_->setChecked(false);
    // The code box has just been cleared, so the second field is locked for types; for ports it is
    // the end of an interval and stays open.
    form_.IBport2_->setEnabled(!hasTypes(Protocol(tag)));
    switchPanelInterfaceForProtocol(Protocol(tag), Mode::Any);
    form_.IBportNumber_->setCurrentIndex(0);
}

void FLServiceEditorController::switchType(int tag)
{
    if (!isEditing() || !hasPart() || isPredefined())
        return;
    switchProtocol(shownProtocol(), Mode(tag));
    // By now switchProtocol() has selected the button, which followFirstField() checks before it
    // does anything.
    if (Mode(tag) == Mode::Single)
        followFirstField();
}

void FLServiceEditorController::followFirstField()
{
    if (form_.IBmatrix_->selectedTag() != ServiceEditorForm::Single)
        return;
    bool ok = false;
    const int value = form_.IBport1_->text().toInt(&ok);
    // The text "80" selects the entry with tag 80 if the menu has one. A number without an entry,
    // and text that is empty or not a number, select the first entry.
    if (!ok || !form_.IBportNumber_->selectItemWithTag(value))
        form_.IBportNumber_->setCurrentIndex(0);
}

void FLServiceEditorController::switchPort(int tag)
{
    // The unknown entry and the separator leave the typed number alone. setText() does not emit
    // textEdited, so this does not come back through followFirstField().
    if (tag != FLMenuServer::unknownTag && tag != FLMenuServer::portSeparatorTag)
        form_.IBport1_->setText(QString::number(tag));
}

void FLServiceEditorController::switchCode()
{
    const bool checked = form_.IBcode_->isChecked();
    // The focus moves first, because a disabled field cannot keep it.
    if (!checked)
        form_.IBport1_->setFocus();
    form_.IBport2_->setEnabled(checked);
}

} // namespace fenlock
