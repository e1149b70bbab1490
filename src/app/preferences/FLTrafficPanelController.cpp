/*
 * Puts two cached records, the traffic export and the traffic threshold, into one form and sends
 * each back with a call of its own. initValues fills the controls from the records; after that a
 * slot writes its control into the record and sends that record at once. A number being typed is
 * the exception: it only sets thresholdEdited_ and waits for Return, a change of unit or
 * savePreferencePanel. Either record may still be unread, so every slot that writes asks first
 * whether its record is loaded.
 */
#include "app/preferences/FLTrafficPanelController.h"

#include "app/preferences/Threshold.h"
#include "kit/forms/FormattedField.h"
#include "panes/ReadState.h"

namespace fenlock {
namespace {

// Together with the largest unit this stays far inside 64 bits: 999 GB are 1,072,668,082,176
// bytes.
constexpr int largestThreshold = 999;

} // namespace

std::vector<TaggedItem> TrafficPanelForm::unitItems()
{
    // The tags are the units of ThresholdDisplay and the `unit` that thresholdBytes takes, so tag
    // and multiplier must change together.
    return {{text("KB", "Preferences"), 0}, {text("MB", "Preferences"), 1}, {text("GB", "Preferences"), 2}};
}

// The daemon's directions, by index.
std::vector<TaggedItem> TrafficPanelForm::directionItems()
{
    // The tag goes into the record's direction as it is, so the numbers may not be reordered with
    // the texts.
    return {{text("in both directions", "Preferences"), 0},
            {text("incoming", "Preferences"), 1},
            {text("outgoing", "Preferences"), 2}};
}

TrafficPanelForm::TrafficPanelForm()
{
    IBthresholdValue_->setFixedWidth(64);
    accessible(IBthresholdValue_, text("Threshold", "Preferences"));
    accessible(IBthresholdUnit_, text("Unit of the threshold", "Preferences"));
    accessible(IBthresholdDirection_, text("Direction", "Preferences"));
    setFormatter(IBthresholdValue_, TFUnsignedShortFormatter(0, largestThreshold));
    Column{
        IBnotRead_,
        exportSection(text("Periodic export of the traffic", "Preferences")),
        Indent{IBresetGauges_},
        Group{text("Traffic alert", "Preferences"),
              Column{Row{IBthresholdWarning_, IBthresholdValue_, IBthresholdUnit_, IBthresholdDirection_, Stretch{}},
                     Note{text("The firewall warns once the traffic since the counters were last reset is above "
                               "the threshold.",
                               "Preferences")}}},
        Stretch{},
    }
        .attachTo(this);
}

FLTrafficPanelController::FLTrafficPanelController(PaneContext& context, PlugInFinder findPlugIns)
    : ExportPanelController(context, findPlugIns)
{
}

QWidget* FLTrafficPanelController::loadForm()
{
    // exportForm() dereferences form_, so nothing may ask for the form before this has run.
    form_ = new TrafficPanelForm;
    return form_;
}

void FLTrafficPanelController::initPreferencePanel()
{
    ExportPanelController::initPreferencePanel();
    // Qt emits `clicked` for the user's clicks but not for setChecked, so filling the form in
    // initValues sends nothing.
    connect(form_->IBresetGauges_, &QCheckBox::clicked, this, &FLTrafficPanelController::selectResetSetting);
    connect(form_->IBthresholdWarning_, &QCheckBox::clicked, this, &FLTrafficPanelController::selectThresholdWarning);
    connect(form_->IBthresholdDirection_, &PopUpButton::chosen, this,
            &FLTrafficPanelController::switchThresholdDirection);
    // textEdited likewise stays silent on setText; only typing marks the value as changed.
    connect(form_->IBthresholdValue_, &QLineEdit::textEdited, this, [this] { thresholdEdited_ = true; });
    connect(form_->IBthresholdValue_, &QLineEdit::returnPressed, this,
            &FLTrafficPanelController::setThresholdAlertValue);
    // A new unit changes the threshold even when the number stays: 5 goes from 5,120 bytes as KB
    // to 5,242,880 as MB. It is therefore stored and sent at once.
    connect(form_->IBthresholdUnit_, &PopUpButton::chosen, this, [this] {
        thresholdEdited_ = true;
        setThresholdAlertValue();
    });
}

void FLTrafficPanelController::initValues()
{
    ExportPanelController::initValues();
    form_->IBresetGauges_->setChecked(context_.records.gTrafficExportStruct->resetGauges == 1);
    form_->IBresetGauges_->setEnabled(exportIsRead());
    // One notice serves both records, so both must be loaded before the panel counts as read.
    showReadState(*form_->IBnotRead_, exportIsRead() && thresholdIsRead());

    const FLTrafficThresholdStruct& threshold = *context_.records.gTrafficThresholdStruct;
    const bool warns = threshold.warning.has(FLTrafficThresholdStruct::Flag::Warn);
    form_->IBthresholdWarning_->setChecked(warns);
    enableThreshold(warns);
    const ThresholdDisplay shown = thresholdDisplay(threshold.threshold);
    form_->IBthresholdDirection_->selectItemWithTag(threshold.direction);
    form_->IBthresholdValue_->setText(QString::number(shown.value));
    form_->IBthresholdUnit_->selectItemWithTag(shown.unit);
    // What was just shown comes from the record and is no edit. This also drops an edit that was
    // not stored before the refill.
    thresholdEdited_ = false;
}

void FLTrafficPanelController::enableThreshold(bool warns)
{
    // The switch depends on the record alone. If it followed `warns` like the other controls, a
    // warning once turned off could not be turned on again.
    form_->IBthresholdWarning_->setEnabled(thresholdIsRead());
    // The element type is spelled out because the controls are of different classes, from which a
    // braced list cannot deduce one.
    for (QWidget* control : std::initializer_list<QWidget*>{form_->IBthresholdDirection_, form_->IBthresholdValue_,
                                                            form_->IBthresholdUnit_})
        control->setEnabled(thresholdIsRead() && warns);
}

void FLTrafficPanelController::selectResetSetting()
{
    if (!exportIsRead())
        return;
    context_.records.gTrafficExportStruct->resetGauges = form_->IBresetGauges_->isChecked() ? 1 : 0;
    sendExport();
}

void FLTrafficPanelController::selectThresholdWarning()
{
    if (!thresholdIsRead())
        return;
    const bool warns = form_->IBthresholdWarning_->isChecked();
    context_.records.gTrafficThresholdStruct->warning.set(FLTrafficThresholdStruct::Flag::Warn, warns);
    // The other controls follow the switch at once, without waiting for the record to be read
    // again.
    enableThreshold(warns);
    sendThreshold();
}

void FLTrafficPanelController::switchThresholdDirection(int tag)
{
    if (!thresholdIsRead())
        return;
    context_.records.gTrafficThresholdStruct->direction = quint8(tag);
    sendThreshold();
}

void FLTrafficPanelController::setThresholdAlertValue()
{
    if (!thresholdIsRead())
        return;
    storeThreshold();
    sendThreshold();
}

void FLTrafficPanelController::storeThreshold()
{
    // An empty field counts as 0.
    context_.records.gTrafficThresholdStruct->threshold =
        thresholdBytes(form_->IBthresholdValue_->text().toULongLong(), form_->IBthresholdUnit_->selectedTag());
    thresholdEdited_ = false;
}

void FLTrafficPanelController::savePreferencePanel()
{
    // A record that was never read is neither changed nor sent: the panel let nothing be changed in it.
    if (exportIsRead()) {
        storeCustomPeriod(true);
        sendExport();
    }
    if (thresholdIsRead()) {
        // An untouched threshold goes back as it came. 1,500,000 bytes show as 1 MB; computing
        // them again from the form would make them 1,048,576.
        if (thresholdEdited_)
            storeThreshold();
        sendThreshold();
    }
}

} // namespace fenlock
