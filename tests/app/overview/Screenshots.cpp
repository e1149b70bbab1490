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

} // namespace
} // namespace fenlock
