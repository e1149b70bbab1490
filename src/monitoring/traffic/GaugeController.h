#pragma once

#include "monitoring/traffic/FLGaugeEditorController.h"
#include "monitoring/traffic/GaugeChoices.h"
#include "monitoring/traffic/GaugeForm.h"
#include "panes/PaneContext.h"

class QAbstractButton;

namespace fenlock {

/// Runs a set of gauges with its pop-ups and its reset button: the traffic pane's, or a small window's.
class GaugeController : public QObject {
public:
    GaugeController(PaneContext& context, GaugeForm& form, QAbstractButton& resetButton);

    /// Shows the stored choices. The gauges are not restarted.
    void setGaugesMenuIndex();
    /// Only Reset and "Modify..." are locked.
    void setLocked(bool locked);

private:
    void switchGaugesMenu(FLMenuServer::Rebuild rebuild);
    void switchGauges(size_t popUp, int tag);
    void showGaugeEditor();
    void updateGauge();
    void resetGauges();
    void restartGauges();

    PaneContext& context_;
    GaugeForm& form_;
    QAbstractButton& IBresetButton_;
    std::vector<TaggedItem> menu_;
    GaugeChoices popupIndex_{};
    std::optional<FLGaugeEditorController> editor_;
    QTimer timer_;
    bool locked_ = false;
};

} // namespace fenlock
