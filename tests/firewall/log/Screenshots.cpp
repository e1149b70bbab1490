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
    clickTitle(table(), "Protocol");
    screenshot(view(), "log-advanced-by-protocol");
}

TEST_F(Screenshots, LogWindow)
{
    context.defaults.setValue("Displayed SALog Info", 0x17);
    open();
    pane->showHideSALog();
    QMainWindow& window = *pane->logWindow()->window();
    showWindow(window);
    pane->updateTableFromFile();
    FLSALogController& controller = *pane->logWindow();
    controller.toolbar()->showHideToolbar();
    // The search below needs rows to work on, so the picture waits for the first of them.
    EXPECT_TRUE(waitUntil([&] { return rowCount(find<FLTableView>(window, "IBarray_")) > 0; }));
    controller.searchPopupChanged(int(SearchScope::DestinationPort));
    controller.searchItem().IBsearchField_->setText("22");
    // Applies the text at once, without the delay of typing, so that the picture already shows the
    // matches.
    controller.filterLogWithKey("22");
    screenshot(window, "log-window");

    prompts.handle("Export", [](QDialog& panel) {
        screenshot(panel, "log-export");
        // Closes the panel without an export; the picture is all that is needed.
        panel.reject();
    });
    controller.exportLog();
    prompts.wait();

    const QString pdf = homePath("log.pdf");
    prompts.printTo(pdf);
    controller.printDocument();
    prompts.wait();
    screenshotPages(pdf, "log-window-printed");
}

TEST_F(Screenshots, LogPrinted)
{
    context.defaults.setValue("Displayed Log Info", 0x7);
    open();
    poll();
    const QString pdf = homePath("log.pdf");
    prompts.printTo(pdf);
    pane->perform(StandardAction::Print);
    prompts.wait();
    screenshotPages(pdf, "log-printed");

    click(box("IBdisplayAdvanced_"));
    // The destination is given again for the second print job, which reuses the same path.
    prompts.printTo(pdf);
    pane->perform(StandardAction::Print);
    prompts.wait();
    screenshotPages(pdf, "log-advanced-printed");
}

} // namespace
} // namespace fenlock
