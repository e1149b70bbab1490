/*
 * Takes pictures of the overview page with demo content, with nothing read, and with some lists
 * read but not the settings.
 */
#include "app/overview/FLOverviewGeneralController.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

class Screenshots : public PaneTest<FLOverviewGeneralController> {
protected:
    Screenshots() : PaneTest(Standin::Content::Demo) {}
};

TEST_F(Screenshots, Overview)
{
    open();
    screenshot(view(), "overview");
}

TEST_F(Screenshots, OverviewNeverRead)
{
    standin.kill();
    open();
    screenshot(view(), "overview-never-read");
}

TEST_F(Screenshots, OverviewSettingsNeverRead)
{
    standin.kill();
    open();
    standin.start();
    // These fetches leave out the settings, whose labels stay unread in the picture.
    // initTabViewValues() then brings the lists onto the page.
    context.records.MPGetStopList();
    context.records.MPGetFriendList();
    context.records.MPGetFilteredApplicationList();
    pane->initTabViewValues();
    screenshot(view(), "overview-settings-never-read");
}

} // namespace
} // namespace fenlock
