#include "firewall/assistant/FLRuleAssistant.h"

#include "firewall/assistant/RuleAssistantPanes.h"
#include "panes/assistant/AKMainController.h"
#include "platform/PropertyList.h"

namespace fenlock {
bool showRuleAssistant(RecordCache& records, QWidget* over, std::function<bool()> bound)
{
    FLRuleProcessEngine engine(records, std::move(bound));
    const AssistantDescription description{
        .info = resourceList("InfoAssistant"),
        .paneList = resourceList("PaneList"),
        .table = "Assistant",
        .paneClasses = {
            {"AKIntroductionPaneController", paneMaker<AKIntroductionPaneController>(engine)},
            {"AKNamePaneController", paneMaker<AKNamePaneController>(engine)},
            {"AKSourceDestinationPaneController", paneMaker<AKSourceDestinationPaneController>(engine)},
            {"AKServicesPaneController", paneMaker<AKServicesPaneController>(engine)},
            {"AKOptionsPaneController", paneMaker<AKOptionsPaneController>(engine)},
            {"AKLifeTimePaneController", paneMaker<AKLifeTimePaneController>(engine)},
            {"AKStopPaneController", paneMaker<AKStopPaneController>(engine)},
        }};
    AKMainController assistant(description, engine);
    return assistant.showAssistantDialog(over);
}

} // namespace fenlock
