/*
 * Opens the updates pane through the common pane fixture and takes one picture of its view.
 */
#include "app/updates/FLUpdatesRenewickController.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

using Screenshots = PaneTest<FLUpdatesRenewickController>;

TEST_F(Screenshots, Updates)
{
    open();
    screenshot(view(), "updates");
}

} // namespace
} // namespace fenlock
