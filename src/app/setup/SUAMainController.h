#pragma once

#include "panes/PaneContext.h"
#include "panes/assistant/AKMainController.h"

namespace fenlock {

/// Sends what the setup assistant's panes wrote into the cached records.
class SUAProcessEngine : public AKProcessEngine {
public:
    explicit SUAProcessEngine(RecordCache& records) : records_(records) {}

    void endProcess() override;

private:
    RecordCache& records_;
};

/// The assistant of the first start: how this computer is used and connected, and how attacks are told.
class SUAMainController {
public:
    /// Marks that the computer has been set up; it is written even when the user cancels.
    static constexpr char firstRunMarker[] = "/Library/Tolvane/.flconfigured";

    explicit SUAMainController(RecordCache& records);

    /// Runs modally. True when the user finished, false when they cancelled.
    bool showSetupAssistantDialog(QWidget* over = nullptr);

    /// Runs it on this computer's first start, and notes that it ran.
    static void runOnFirstStart(RecordCache& records);

    QDialog& window() { return assistant_.window(); }

private:
    SUAProcessEngine engine_;
    AKMainController assistant_;
};

} // namespace fenlock
