#include "protection/antivandal/FLAlertController.h"
#include "protection/antivandal/FLApplicationListController.h"
#include "protection/antivandal/FLFriendListController.h"
#include "protection/antivandal/FLOptionsController.h"
#include "protection/antivandal/FLStopListController.h"

#include "platform/Clock.h"
#include "protection/antivandal/HostListTest.h"
#include "support/widgets/Screenshot.h"

#include <QFile>

namespace fenlock {
namespace {

using namespace test;

class Screenshots : public HostListTest<FLStopListController> {
protected:
    Screenshots()
    {
        // The member now is declared last but is already set here, because members are initialized
        // before the constructor body runs.
        setFixedTime(now);
        FLStopList list;
        list.items.add({.address = 0xC0000207,
                        .endDate = -1,
                        .dateAdded = now - 86400,
                        .reason = 0x406,
                        .comment = "Sent spam to the mail server"});
        // A whole network: the mask 0xFF covers the last octet. The block began 1800 seconds ago
        // and ends in 5400, so 90 minutes remain.
        list.items.add({.address = 0xC6336400,
                        .mask = 0xFF,
                        .endDate = now + 5400,
                        .dateAdded = now - 1800,
                        .reason = 0xC00,
                        .comment = "Scanned the ports of this computer"});
        // A disabled entry without a comment, to show how such a row looks beside the others.
        list.items.add({.address = 0xCB00710C,
                        .flags = FLStopListItem::Flag::Disabled,
                        .endDate = -1,
                        .dateAdded = now - 7200,
                        .reason = 0x406});
        daemon.FLMPSetStopList(list);
        // The list has to be with the daemon before a test opens the pane, which reads it from
        // there.
        standin.sync();
    }
    // The fixed time outlives the fixture, so it is released here; otherwise later tests would run
    // with a stopped clock.
    ~Screenshots() override { setFixedTime(std::nullopt); }

    const qint32 now = qint32(currentTime());
};

TEST_F(Screenshots, StopList)
{
    open();
    selectRows(table(), {1});
    screenshot(view(), "antivandal-stop-list");
    // The handler is set before the click that opens the editor. It cancels after the picture, so
    // the list stays as it was for printing.
    prompts.handle("Blocked Host", [](QDialog& editor) {
        screenshot(editor, "antivandal-host-editor");
        click(editor, "IBcancel_");
    });
    click(view(), "IBedit_");
    // The target is named before printing starts, and the wait afterwards lets the prompts finish
    // before the pages are read from the file.
    prompts.printTo(homePath("stop-list.pdf"));
    pane->perform(StandardAction::Print);
    prompts.wait();
    screenshotPages(homePath("stop-list.pdf"), "antivandal-printed-stop-list");
}

TEST_F(Screenshots, TrustedGroup)
{
    FLFriendList list;
    list.items.add({.address = 0xC0000228, .endDate = -1, .dateAdded = now - 86400, .comment = "Mail server"});
    list.items.add({.address = 0xCB007100,
                    .mask = 0xFF,
                    .endDate = now + 2 * 86400 + 3600,
                    .dateAdded = now - 3600,
                    .comment = "The office network, until the move"});
    daemon.FLMPSetFriendList(list);
    standin.sync();
    // Loads after the sync, so the context already holds the new list when the controller below is
    // built.
    context.load();
    FLFriendListController trusted(context);
    // The fixture's open() serves only the stop list, so this pane has to be filled, sized and
    // shown here. The row is selected for the picture and for the editor opened afterwards.
    trusted.initTabViewValues();
    trusted.view().resize(smallestPaneSize);
    showWindow(trusted.view());
    selectRows(find<FLTableView>(trusted.view(), "IBarray_"), {1});
    screenshot(trusted.view(), "antivandal-trusted-group");
    prompts.handle("Trusted Host", [](QDialog& editor) {
        screenshot(editor, "antivandal-trusted-host-editor");
        click(editor, "IBcancel_");
    });
    click(trusted.view(), "IBedit_");
    prompts.printTo(homePath("trusted-group.pdf"));
    trusted.perform(StandardAction::Print);
    prompts.wait();
    screenshotPages(homePath("trusted-group.pdf"), "antivandal-printed-trusted-group");
}

TEST_F(Screenshots, NeverRead)
{
    // The daemon goes away before anything is read, so the shared context stays empty. Each pane
    // below is built on that context and shows its state without data.
    standin.kill();
    open();
    screenshot(view(), "antivandal-stop-list-never-read");
    FLFriendListController trusted(context);
    trusted.initTabViewValues();
    trusted.view().resize(smallestPaneSize);
    showWindow(trusted.view());
    screenshot(trusted.view(), "antivandal-trusted-group-never-read");
    FLOptionsController options(context);
    options.initTabViewValues();
    options.view().resize(smallestPaneSize);
    showWindow(options.view());
    screenshot(options.view(), "antivandal-options-never-read");
    FLAlertController alerts(context);
    alerts.initTabViewValues();
    alerts.view().resize(smallestPaneSize);
    showWindow(alerts.view());
    screenshot(alerts.view(), "antivandal-alerts-never-read");
    FLApplicationListController applications(context);
    applications.initTabViewValues();
    applications.view().resize(smallestPaneSize);
    showWindow(applications.view());
    screenshot(applications.view(), "antivandal-applications-never-read");
}

TEST_F(Screenshots, Options)
{
    // Replaces open(), since the fixture's own pane is not wanted here; the two controllers need
    // only the loaded records.
    context.load();
    FLOptionsController options(context);
    options.initTabViewValues();
    options.view().resize(smallestPaneSize);
    screenshot(options.view(), "antivandal-options");
    FLAlertController alerts(context);
    alerts.initTabViewValues();
    alerts.view().resize(smallestPaneSize);
    screenshot(alerts.view(), "antivandal-alerts");
}

TEST_F(Screenshots, Applications)
{
    const QString editor = putFile(homePath("bin/text-editor"), "#!/bin/sh\n");
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::ExeOwner);
    const QString gone = putFile(homePath("bin/old-browser"), "#!/bin/sh\n");
    QFile::setPermissions(gone, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    context.load();
    FLApplicationListController applications(context);
    applications.initTabViewValues();
    applications.view().resize(smallestPaneSize);
    showWindow(applications.view());
    prompts.chooseFiles("Select", {editor, gone});
    click(applications.view(), "IBadd_");
    // The program disappears only after it was added, and filling the pane again makes it look for
    // the file anew. The picture then shows one program that exists and one that is not found.
    QFile::remove(gone);
    applications.initTabViewValues();
    screenshot(applications.view(), "antivandal-applications");
}

} // namespace
} // namespace fenlock
