/*
 * Ties the common export panel to the firewall log's record, and adds four check boxes to its
 * form. The base class does the work on period, format and folder, and reaches the record, its
 * read state and its sending through the overrides here.
 */
#pragma once

#include "app/preferences/ExportPanel.h"

#include <QCheckBox>

namespace fenlock {

struct LogPanelForm : ExportPanelForm {
    FL_WIDGET(QCheckBox, IBcleanLog_, text("Empty the log after each export", "Preferences"));
    FL_WIDGET(QCheckBox, IBlogWhat0_, text("When Fenlock Q3 starts and quits", "Preferences"));
    FL_WIDGET(QCheckBox, IBlogWhat1_, text("Changes to the stop list and the trusted group", "Preferences"));
    FL_WIDGET(QCheckBox, IBlogWhat2_, text("Changes to the application filter", "Preferences"));

    LogPanelForm();

    /// By tag.
    std::array<QCheckBox*, 3> logWhat() const { return {IBlogWhat0_, IBlogWhat1_, IBlogWhat2_}; }
};

/// The periodic export of the firewall log, and what Fenlock Q3 itself writes into the log.
class FLLogPanelController : public ExportPanelController {
public:
    explicit FLLogPanelController(PaneContext& context, PlugInFinder findPlugIns = createFirewallLogPlugInManager);

    void savePreferencePanel() override;

private:
    QWidget* loadForm() override;
    void initPreferencePanel() override;
    void initValues() override;
    // Valid only after loadForm(), since form_ is null until then.
    ExportPanelForm& exportForm() override { return *form_; }
    PeriodicExport& exportRecord() override { return *context_.records.gLogExportStruct; }
    // While this is false, the base class and both handlers below change and send nothing.
    bool exportIsRead() const override { return context_.records.gLogExportStruct.isLoaded(); }
    void sendExport() override { context_.records.MPSetLogExportStruct(); }

    // The tag is a place in logWhat(), from 0 to 2.
    void selectRecord(int tag);
    void selectCleanLog();

    LogPanelForm* form_ = nullptr;
};

} // namespace fenlock
