#pragma once

#include "app/preferences/ExportPanel.h"

#include <QCheckBox>

namespace fenlock {

struct TrafficPanelForm : ExportPanelForm {
    FL_WIDGET(QCheckBox, IBresetGauges_, text("Reset the traffic counters after each export", "Preferences"));
    FL_WIDGET(QCheckBox, IBthresholdWarning_, text("Warn when the traffic passes", "Preferences"));
    FL_WIDGET(QLineEdit, IBthresholdValue_);
    FL_WIDGET(PopUpButton, IBthresholdUnit_, unitItems());
    FL_WIDGET(PopUpButton, IBthresholdDirection_, directionItems());

    TrafficPanelForm();

private:
    static std::vector<TaggedItem> unitItems();
    static std::vector<TaggedItem> directionItems();
};

/// The periodic export of the traffic counters, and the warning when the traffic passes a threshold.
class FLTrafficPanelController : public ExportPanelController {
public:
    explicit FLTrafficPanelController(PaneContext& context, PlugInFinder findPlugIns = createTrafficLogPlugInManager);

    void savePreferencePanel() override;

private:
    QWidget* loadForm() override;
    void initPreferencePanel() override;
    void initValues() override;
    ExportPanelForm& exportForm() override { return *form_; }
    PeriodicExport& exportRecord() override { return *context_.records.gTrafficExportStruct; }
    bool exportIsRead() const override { return context_.records.gTrafficExportStruct.isLoaded(); }
    bool thresholdIsRead() const { return context_.records.gTrafficThresholdStruct.isLoaded(); }
    void sendExport() override { context_.records.MPSetTrafficExportStruct(); }
    bool amountKeepsSeconds() const override { return true; }
    void sendThreshold() { context_.records.MPSetTrafficThresholdStruct(); }

    void selectResetSetting();
    void selectThresholdWarning();
    void switchThresholdDirection(int tag);
    void setThresholdAlertValue();
    void storeThreshold();
    /// Enables the threshold's controls as far as the record and its switch allow.
    void enableThreshold(bool warns);

    TrafficPanelForm* form_ = nullptr;
    /// Whether value or unit were changed since the threshold was shown or stored. Only then is it computed again:
    /// what is shown may be rounded.
    bool thresholdEdited_ = false;
};

} // namespace fenlock
