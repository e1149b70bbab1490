#include "app/AppTest.h"
#include "platform/Notifications.h"

#include "support/OtherUser.h"
#include "support/ports/ScriptedPort.h"
#include "support/widgets/Screenshot.h"

#include <QLineEdit>

namespace fenlock {
namespace {

using namespace test;

class Screenshots : public AppTest {
protected:
    Screenshots() : AppTest(Standin::Content::Demo) {}
};

TEST_F(Screenshots, EveryPane)
{
    launch();
    const QSize size = window().size();
    for (const QString tab : {"Overview", "Firewall", "Antivandal", "Filters", "Monitoring", "Updates"}) {
        // The button's name comes from the tab's title: "Firewall" gives IBfirewallButton_.
        click(window(), "IB" + tab.toLower() + "Button_");
        auto& bar = find<QTabBar>(*window().IBbackRectangle_->currentWidget(), "IBpaneBar_");
        for (int index = 0; index < bar.count(); ++index) {
            bar.setCurrentIndex(index);
            // Lower case and hyphens apply to the whole name, so a pane titled "Stop List" under
            // Filters would give main-filters-stop-list.
            screenshot(window(), ("main " + tab + ' ' + bar.tabText(index)).toLower().replace(' ', '-'));
        }
        // A pane that needs more room would have made the window grow.
        EXPECT_EQ(window().size(), size) << "a pane of " << qPrintable(tab) << " does not fit";
    }
}

TEST_F(Screenshots, DamagedReply)
{
    launch();
    standin.kill();
    // Takes over the port of the killed daemon, so that requests reach it instead.
    ScriptedPort junk(ports::firewall);
    postDistributedNotification(frontEnd::notification, frontEnd::configurationChanged);
    ASSERT_TRUE(waitUntil([&] { return !junk.takeRequests().isEmpty(); }));
    settle();
    prompts.handle("The firewall daemon's reply was damaged", [](QDialog& alert) {
        screenshot(alert, "damaged-reply");
        click(findButton(alert, "OK"));
    });
    records().MPSetSettings();
    prompts.wait();
}

TEST_F(Screenshots, SettingsFilesRefused)
{
    launch(User::Standard);
    prompts.handle("“office.fenl” was not imported.", [](QDialog& alert) {
        screenshot(alert, "locked-import");
        click(findButton(alert, "OK"));
    });
    app->openFile(homePath("office.fenl"));
    prompts.wait();

    // The import picture has been taken by now; the skip leaves out the export half alone.
    if (!canActAsOtherUser())
        GTEST_SKIP() << "only root can act as another user";
    const QString link = otherUsersSharedLink(putFile(homePath("victim.fenl")), "office.fenl");
    launch();
    prompts.handle("Export", [&](QDialog& chooser) {
        find<QLineEdit>(chooser, "fileNameEdit").setText(link);
        // Registered while the chooser is open, because the click on Export raises this alert on
        // top of it. The inner wait() sees the alert closed before the chooser is rejected.
        prompts.handle("This file can not be written.", [](QDialog& alert) {
            screenshot(alert, "export-refused");
            click(findButton(alert, "OK"));
        });
        clickButton(chooser, "Export");
        prompts.wait();
        chooser.reject();
    });
    chooseFromMenu("Export Settings…");
    prompts.wait();
}

TEST_F(Screenshots, WaitWindow)
{
    fenlock::WaitWindow window;
    screenshot(window, "wait");
}

} // namespace
} // namespace fenlock
