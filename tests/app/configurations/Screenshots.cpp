#include "app/configurations/FLConfigurationController.h"

#include "support/panes/DaemonTest.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

TEST(Screenshots, Configurations)
{
    Standin standin(Standin::Content::Demo);
    Prompts prompts;
    RecordCache records;
    records.fetchEverything();
    FLConfigurationController controller(records, [] {});
    prompts.handle("Configurations", [&](QDialog& dialog) {
        // Queued before IBduplicate_ is clicked. Cancel leaves the content as it was and the
        // dialog open for Done.
        prompts.handle("Duplicate Configuration", [&](QDialog& sheet) {
            screenshot(sheet, "configurations-duplicate");
            clickButton(sheet, "Cancel");
        });
        screenshot(dialog, "configurations");
        click(dialog, "IBduplicate_");
        prompts.wait();
        clickButton(dialog, "Done");
    });
    controller.showConfigurationEditorPanelWithParent(nullptr);
    prompts.wait();
}

} // namespace
} // namespace fenlock
