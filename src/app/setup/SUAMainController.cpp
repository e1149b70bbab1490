/*
 * Puts the setup assistant together from resource lists and one factory for each pane class, and
 * runs it on the first start. The panes write their answers into the shared record cache, and the
 * engine's endProcess sends the changed records from there. A marker file decides whether the
 * first start is over.
 */
#include "app/setup/SUAMainController.h"

#include "app/setup/SetupPanes.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/SystemLog.h"

#include <QFile>

namespace fenlock {
namespace {

template <class Pane>
std::function<std::unique_ptr<AKPaneController>()> make(RecordCache& records)
{
    // The factory holds the cache by reference, so the cache must outlive the assistant. Each call
    // makes a new pane.
    return [&records] { return std::make_unique<Pane>(records); };
}

AssistantDescription setupDescription(RecordCache& records)
{
    return {.info = resourceList("SUAInfoAssistant"),
            .paneList = resourceList("SUAPaneList"),
            .table = "SUALocalizable",
            .paneClasses =
                {
                    {"SUAStartPaneController", make<SUAStartPaneController>(records)},
                    {"SUAComputerInformationController", make<SUAComputerInformationController>(records)},
                    {"SUAComputerServerController", make<SUAComputerServerController>(records)},
                    {"SUAConnectionTypeController", make<SUAConnectionTypeController>(records)},
                    {"SUACableConnectionController", make<SUACableConnectionController>(records)},
                    {"SUAAlertNotificationController", make<SUAAlertNotificationController>(records)},
                    {"SUAMailInfoController", make<SUAMailInfoController>(records)},
                    {"SUAStopPaneController", make<SUAStopPaneController>(records)},
                },
            .emptyListMessage = "Groß Problem !"};
}

} // namespace

void SUAProcessEngine::endProcess()
{
    // The threshold is a record of its own, written by the cable pane; the other answers are in
    // the settings. Leaving out either call would keep those answers in the cache only.
    records_.MPSetSettings();
    records_.MPSetTrafficThresholdStruct();
}

// engine_ is declared before assistant_, so it exists when the assistant receives it and is
// destroyed after it. Keep that order in the class.
SUAMainController::SUAMainController(RecordCache& records)
    : engine_(records), assistant_(setupDescription(records), engine_)
{
}

bool SUAMainController::showSetupAssistantDialog(QWidget* over)
{
    return assistant_.showAssistantDialog(over);
}

void SUAMainController::runOnFirstStart(RecordCache& records)
{
    const QString marker = systemPath(firstRunMarker);
    if (QFile::exists(marker))
        return;
    // The marker is written only after the modal dialog has returned: if the program ends while it
    // is open, the next start asks again.
    SUAMainController(records).showSetupAssistantDialog();
    // A marker that cannot be written is only logged, and the assistant then appears at the next
    // start too.
    if (const Result<> written = writeFile(marker, "Configuration done", {.createFolders = true}); !written)
        systemLog(written.error().message);
}

} // namespace fenlock
