/*
 * Takes pictures of the IP history window, its printed pages and the sheet for customizing the
 * toolbar. A log with fixed records is written first, then one controller is taken through the
 * three views in turn. The dates and addresses are constants, so the content does not depend on
 * the computer's own history.
 */
#include "monitoring/history/FLIPLogController.h"

#include "support/panes/DaemonTest.h"
#include "support/panes/RecordingNavigator.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

using Screenshots = DaemonTest;

TEST_F(Screenshots, IPHistory)
{
    const QString path = homePath("IPLog");
    const qint32 day = 86'400;
    // A whole number of days, 20454 * 86'400, so the records begin at midnight UTC. Even four days
    // later the sum fits in 32 signed bits.
    const qint32 start = 1'767'225'600;
    putFile(
        path,
        serializeIPLogFile({
            {.from = start, .to = start + 3 * day, .interface = "enp0s3", .address = 0xC0000217, .mask = 0xFFFFFF00},
            {.from = start + 3 * day,
             .to = start + 3 * day + 5400,
             .interface = "wlan0",
             .address = 0xC6336402,
             .mask = 0xFFFF0000},
            {.from = start + 4 * day,
             .to = FLIPLogRecord::stillInUse,
             .interface = "enp0s3",
             .address = 0xC0000230,
             .mask = 0xFFFFFF00},
        }));
    RecordingNavigator navigator;
    PaneContext context(navigator);
    context.defaults.setValue("IPLog location", path);
    context.load();
    FLIPLogController history(context);
    history.showIPHistory();
    // The toolbar is hidden at first, so this brings it into the picture.
    history.toolbar()->showHideToolbar();
    screenshot(*history.window(), "ip-history");

    prompts.printTo(homePath("history.pdf"));
    history.printDocument();
    prompts.wait();
    screenshotPages(homePath("history.pdf"), "ip-history-printed");

    // Must precede customizeToolbar(), so that the sheet stays open to be photographed; reject()
    // then closes it.
    prompts.leaveOpen("Customize Toolbar");
    history.toolbar()->customizeToolbar();
    QDialog& sheet = prompts.opened("Customize Toolbar");
    screenshot(sheet, "toolbar-customization");
    sheet.reject();
}

} // namespace
} // namespace fenlock
