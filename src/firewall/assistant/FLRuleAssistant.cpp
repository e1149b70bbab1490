#include "firewall/assistant/FLRuleAssistant.h"

#include "firewall/assistant/RuleAssistantPanes.h"
#include "panes/assistant/AKMainController.h"
#include "platform/PropertyList.h"

namespace fenlock {
namespace {

template <class Pane>
std::function<std::unique_ptr<AKPaneController>()> paneOf(FLRuleProcessEngine& engine)
{
    return [&engine] { return std::make_unique<Pane>(engine); };
}

} // namespace

bool showRuleAssistant(RecordCache& records, QWidget* over)
{
    FLRuleProcessEngine engine(records);
    const AssistantDescription description{
        .info = resourceList("InfoAssistant"),
        .paneList = resourceList("PaneList"),
        .table = "Assistant",
        .paneClasses = {
            {"AKIntroductionPaneController", paneOf<AKIntroductionPaneController>(engine)},
            {"AKNamePaneController", paneOf<AKNamePaneController>(engine)},
            {"AKSourceDestinationPaneController", paneOf<AKSourceDestinationPaneController>(engine)},
            {"AKServicesPaneController", paneOf<AKServicesPaneController>(engine)},
            {"AKOptionsPaneController", paneOf<AKOptionsPaneController>(engine)},
            {"AKLifeTimePaneController", paneOf<AKLifeTimePaneController>(engine)},
            {"AKStopPaneController", paneOf<AKStopPaneController>(engine)},
        }};
    AKMainController assistant(description, engine);
    return assistant.showAssistantDialog(over);
}

} // namespace fenlock
