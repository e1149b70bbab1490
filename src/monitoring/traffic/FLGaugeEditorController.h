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
    /// Whether the services were read. Until they have, none can be added: the list would not be sent.
    bool isRead() const { return context_.records.monitoredServicesBase_.isLoaded(); }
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
