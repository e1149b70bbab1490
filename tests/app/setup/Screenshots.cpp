/*
 * Walks the setup assistant from its welcome page to its conclusion and takes a picture of each
 * page. The handler that does the walking is registered before the dialog is shown, and it finds
 * the buttons by their titles.
 */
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
    // A server's road, which passes every pane; each pane's answer is chosen before Next.
    const std::vector<std::pair<QString, QString>> pages{
        {"welcome", {}},  {"use", "It is a server: other computers connect to its services."},
        {"services", {}}, {"connection", "By cable, DSL or fibre, always on"},
        {"traffic", {}},  {"alerts", "Also send me an e-mail about it"},
        {"mail", {}},     {"conclusion", {}},
    };
    prompts.handle("Setup Assistant", [&](QDialog& window) {
        for (const auto& [name, answer] : pages) {
            screenshot(window, "setup-" + name);
            if (!answer.isEmpty())
                clickButton(window, answer);
            // The conclusion is left by Cancel below, so the walk never presses Finish.
            if (name != pages.back().first)
                clickButton(window, "Next");
        }
        clickButton(window, "Cancel");
    });
    SUAMainController(records).showSetupAssistantDialog();
    prompts.wait();
}

} // namespace
} // namespace fenlock
