#pragma once

#include "kit/forms/Layout.h"
#include "kit/forms/PopUpButton.h"
#include "kit/forms/RadioGroup.h"
#include "kit/preferences/TAPreferencePanelController.h"
#include "model/export/FLExportPlugInManager.h"
#include "model/records/Exports.h"
#include "panes/PaneContext.h"

#include <QLineEdit>
#include <QPushButton>

namespace fenlock {

/// The daemon's fixed export periods, between the custom one and none.
enum class FixedPeriod : quint8 { Daily = 1, Weekly = 2, Monthly = 3 };

/// The controls that both export panels have.
struct ExportPanelForm : QWidget {
    FL_WIDGET(RadioGroup, IBlogPeriodMatrix_, periodChoices());
    FL_WIDGET(QLineEdit, IBlogCustomizedPeriod_);
    FL_WIDGET(PopUpButton, IBlogCustomizedUnit_, unitItems());
    FL_WIDGET(PopUpButton, IBlogFormatPopupButton_);
    FL_WIDGET(QLineEdit, IBlogFolder_);
    FL_WIDGET(QPushButton, IBselectFolder_, text("Choose…", "Preferences"));
    /// Says that the records of the panel could not be read; each panel puts it on top.
    FL_WIDGET(QLabel, IBnotRead_);

    ExportPanelForm();

    /// What the two panels share: when, in which format, and where.
    LayoutItem exportSection(const QString& title);

private:
    static std::vector<RadioGroup::Choice> periodChoices();
    static std::vector<TaggedItem> unitItems();
};

/// A panel that edits one of the daemon's periodic exports, and sends every change at once.
class ExportPanelController : public TAPreferencePanelController {
protected:
    /// The plug-ins are looked for when the panel is first shown: the daemon may have installed them since the start.
    using PlugInFinder = FLExportPlugInManager (*)();

    ExportPanelController(PaneContext& context, PlugInFinder findPlugIns);

    virtual ExportPanelForm& exportForm() = 0;
    virtual PeriodicExport& exportRecord() = 0;
    /// Whether the export's record was read. Until it has, nothing in it can be changed: it would not be sent.
    virtual bool exportIsRead() const = 0;
    virtual void sendExport() = 0;
    /// Whether the amount that the field sends, on Return or when it is left, leaves the period's seconds as they are.
    virtual bool amountKeepsSeconds() const { return false; }

    void initPreferencePanel() override;
    /// Shows the record, and enables what can be changed.
    void initValues() override;

    /// Stores the typed amount in the unit's field. False, with nothing stored, while the field is empty.
    bool storeCustomPeriod(bool keepSeconds);
    void setCustomPeriodValue();

    PaneContext& context_;

private:
    void selectExportFormat(int tag);
    void selectExportPeriod(int tag);
    void enableCustomPeriod(bool enabled);
    void selectExportFolder();

    PlugInFinder findPlugIns_;
    bool hasFormats_ = false;
};

} // namespace fenlock
