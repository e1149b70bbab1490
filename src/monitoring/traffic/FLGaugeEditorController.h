#pragma once

#include "monitoring/traffic/GaugeEditorForm.h"
#include "monitoring/traffic/GaugeEditorTables.h"
#include "panes/PaneContext.h"

namespace fenlock {

/// The sheet in which the gauge services are edited. It works on a copy, which only OK puts in force.
class FLGaugeEditorController : public QObject {
public:
    explicit FLGaugeEditorController(PaneContext& context);

    void showGaugeEditorSheetRelativeToWindow(QWidget* window);

private:
    void showSelectedService();
    void updateButtons();
    bool confirmRemoval(const FLTableView& table, const char* one, const char* many);

    void addService();
    void removeService();
    void addPort();
    void removePort();
    void endDialog(bool commit);

    PaneContext& context_;
    FLMonitoredServicesBase monitoredServicesBaseCopy_;
    ServiceTable services_{monitoredServicesBaseCopy_};
    PortTable ports_;
    GaugeEditorForm form_;
};

} // namespace fenlock
