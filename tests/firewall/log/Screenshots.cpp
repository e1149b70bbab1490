#include "firewall/log/LogPaneTest.h"

#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

struct Screenshots : LogPaneTest {
    Screenshots() : LogPaneTest(Standin::Content::Demo) {}
};

TEST_F(Screenshots, Log)
{
    context.defaults.setValue("Displayed Log Info", 0x7);
    open();
    poll();
    selectRows(table(), {2});
    screenshot(view(), "log");

    click(box("IBdisplayAdvanced_"));
    screenshot(view(), "log-advanced");
}

} // namespace
} // namespace fenlock
