#include "app/preferences/FLTrafficPanelController.h"

#include "app/preferences/Threshold.h"
#include "kit/forms/FormattedField.h"

namespace fenlock {
namespace {

constexpr int largestThreshold = 999;

} // namespace

std::vector<TaggedItem> TrafficPanelForm::unitItems()
{
    return {{text("KB", "Preferences"), 0}, {text("MB", "Preferences"), 1}, {text("GB", "Preferences"), 2}};
}

// The daemon's directions, by index.
std::vector<TaggedItem> TrafficPanelForm::directionItems()
{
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
    form_ = new TrafficPanelForm;
    return form_;
}

void FLTrafficPanelController::initPreferencePanel()
{
    ExportPanelController::initPreferencePanel();
    connect(form_->IBresetGauges_, &QCheckBox::clicked, this, &FLTrafficPanelController::selectResetSetting);
    connect(form_->IBthresholdWarning_, &QCheckBox::clicked, this, &FLTrafficPanelController::selectThresholdWarning);
    connect(form_->IBthresholdDirection_, &PopUpButton::chosen, this,
            &FLTrafficPanelController::switchThresholdDirection);
    connect(form_->IBthresholdValue_, &QLineEdit::textEdited, this, [this] { thresholdEdited_ = true; });
    connect(form_->IBthresholdValue_, &QLineEdit::returnPressed, this,
            &FLTrafficPanelController::setThresholdAlertValue);
    connect(form_->IBthresholdUnit_, &PopUpButton::chosen, this, [this] {
        thresholdEdited_ = true;
        setThresholdAlertValue();
    });
}

void FLTrafficPanelController::initValues()
{
    ExportPanelController::initValues();
    form_->IBresetGauges_->setChecked(context_.records.gTrafficExportStruct->resetGauges == 1);

    const FLTrafficThresholdStruct& threshold = *context_.records.gTrafficThresholdStruct;
    const bool warns = threshold.warning.has(FLTrafficThresholdStruct::Flag::Warn);
    form_->IBthresholdWarning_->setChecked(warns);
    enableThreshold(warns);
    const ThresholdDisplay shown = thresholdDisplay(threshold.threshold);
    form_->IBthresholdDirection_->selectItemWithTag(threshold.direction);
    form_->IBthresholdValue_->setText(QString::number(shown.value));
    form_->IBthresholdUnit_->selectItemWithTag(shown.unit);
    thresholdEdited_ = false;
}

void FLTrafficPanelController::enableThreshold(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{form_->IBthresholdDirection_, form_->IBthresholdValue_,
                                                            form_->IBthresholdUnit_})
        control->setEnabled(enabled);
}

void FLTrafficPanelController::selectResetSetting()
{
    context_.records.gTrafficExportStruct->resetGauges = form_->IBresetGauges_->isChecked() ? 1 : 0;
    sendExport();
}

void FLTrafficPanelController::selectThresholdWarning()
{
    const bool warns = form_->IBthresholdWarning_->isChecked();
    context_.records.gTrafficThresholdStruct->warning.set(FLTrafficThresholdStruct::Flag::Warn, warns);
    enableThreshold(warns);
    sendThreshold();
}

void FLTrafficPanelController::switchThresholdDirection(int tag)
{
    context_.records.gTrafficThresholdStruct->direction = quint8(tag);
    sendThreshold();
}

void FLTrafficPanelController::setThresholdAlertValue()
{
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
    storeCustomPeriod(true);
    if (thresholdEdited_)
        storeThreshold();
    sendExport();
    sendThreshold();
}

} // namespace fenlock
