/*
 * Saves pictures of the trojan pane and its printout from demo content, and of the pane opened
 * while the daemon is dead.
 */
#include "firewall/trojans/FLTrojanController.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Lists.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

class Screenshots : public PaneTest<FLTrojanController> {
protected:
    Screenshots() : PaneTest(Standin::Content::Demo) {}
};

TEST_F(Screenshots, Trojans)
{
    open();
    auto& table = find<FLTableView>(view(), "IBarray_");
    // This click switches the trojan in row 3; the next one selects row 5, whose ports then show.
    clickCell(table, 3, "status");
    clickCell(table, 5, "name");
    screenshot(view(), "trojans");

    const QString pdf = homePath("trojans.pdf");
    prompts.printTo(pdf);
    pane->perform(StandardAction::Print);
    prompts.wait();
    screenshotPages(pdf, "trojans-printed");
}

TEST_F(Screenshots, TrojansNeverRead)
{
    standin.kill();
    open();
    screenshot(view(), "trojans-never-read");
}

} // namespace
} // namespace fenlock
