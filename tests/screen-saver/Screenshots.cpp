/*
 * Renders the saver's view, its configure sheet and the view without a daemon, each to a named
 * screenshot.
 */
#include "screen-saver/ConfigureSheet.h"
#include "screen-saver/FenlockSaverView.h"

#include "support/panes/DaemonTest.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;
using Screenshots = DaemonTest;

TEST_F(Screenshots, Saver)
{
    SaverSession session;
    FenlockSaverView view(session, {1024, 640}, false);
    screenshot(view, "saver");
    ConfigureSheet sheet(session.indexArray(), session.monitoredServicesBase());
    screenshot(sheet, "saver-configure");

    // The second session has to be made after the kill, so that it finds no daemon.
    standin.kill();
    SaverSession alone;
    FenlockSaverView message(alone, {480, 300}, true);
    screenshot(message, "saver-without-daemon");
}

} // namespace
} // namespace fenlock
