#include "app/setup/SUAMainController.h"

#include "support/panes/DaemonTest.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

TEST(Screenshots, SetupAssistant)
{
    Standin standin;
    Prompts prompts;
    RecordCache records;
    records.fetchEverything();
    prompts.handle("Setup Assistant", [&](QDialog& window) {
        const QStringList names{"welcome", "use", "connection", "traffic", "alerts", "mail", "conclusion"};
        for (int page = 0; page < names.size(); ++page) {
            screenshot(window, "setup-" + names[page]);
            if (page == 1)
                clickButton(window, "I only use the network: I browse, read mail and download.");
            if (page == 2)
                clickButton(window, "By cable, DSL or fibre, always on");
            if (page == 4)
                clickButton(window, "Also send me an e-mail about it");
            if (page + 1 < names.size())
                clickButton(window, "Next");
        }
        clickButton(window, "Cancel");
    });
    SUAMainController(records).showSetupAssistantDialog();
    prompts.wait();
}

} // namespace
} // namespace fenlock
