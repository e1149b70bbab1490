#include "menu-extra/FenlockMenuExtra.h"
#include "platform/PropertyList.h"

#include "support/panes/DaemonTest.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;
using Screenshots = DaemonTest;

TEST_F(Screenshots, StatusMenu)
{
    activateCopy("Office");
    FenlockMenuExtra extra(DaemonClient(), true, resourceList("Menu"));
    // A single action may be just the waiting line, so more than one is required.
    ASSERT_TRUE(waitUntil([&] { return extra.menu()->actions().size() > 1; }));
    screenshot(*extra.menu(), "status-menu");

    standin.kill();
    FenlockMenuExtra waiting(DaemonClient(), false, resourceList("Menu"));
    ASSERT_TRUE(waitUntil([&] { return !waiting.menu()->isEmpty(); }));
    screenshot(*waiting.menu(), "status-menu-waiting");
}

} // namespace
} // namespace fenlock
