/*
 * Tests the main window as its user and the daemon's other clients meet it: window sizes, tabs,
 * the lock, import and export, and a daemon that is gone or answers junk. The tests start the
 * application in this process, and some start it again to see what was saved. Expected prompts are
 * registered before the step that raises them, and effects that travel through the daemon are
 * given time to arrive before they are compared.
 */
#include "app/AppTest.h"
#include "kit/look/Geometry.h"
#include "platform/Notifications.h"
#include "support/FakeProgram.h"
#include "support/OtherUser.h"
#include "support/ports/ScriptedPort.h"
#include "support/widgets/Lists.h"

#include <QLineEdit>

namespace fenlock {
namespace {

using namespace test;
using Shell = AppTest;

FirewallMode modeOf(const FLSettings& settings)
{
    return settings.firewallMode;
}

TEST_F(Shell, TheResizableTabsShareASizeThatOutlastsFixedTabsAndARestart)
{
    launch();
    const QSize smallest = window().size();
    EXPECT_EQ(window().maximumSize(), smallest);

    clickButton(window(), "Firewall");
    const QSize enlarged = smallest + QSize(100, 50);
    // The position is changed too, because the restart below has to bring it back even on a tab of
    // fixed size.
    window().move(40, 30);
    window().resize(enlarged);
    clickButton(window(), "Monitoring");
    EXPECT_EQ(window().size(), enlarged);
    clickButton(window(), "Updates");
    EXPECT_EQ(window().size(), smallest);

    // Starting again quits the running application first, which gives it the chance to save the
    // frame.
    launch();
    EXPECT_EQ(window().size(), smallest);
    EXPECT_EQ(window().pos(), QPoint(40, 30));
    clickButton(window(), "Filters");
    EXPECT_EQ(window().size(), enlarged);
}

TEST_F(Shell, ATabThatNeedsMoreRoomThanTheSavedSizeSharesTheSizeItGrewTo)
{
    UserDefaults saved;
    // A content of 10 by 10 is too small for the tab, which has to grow when it is shown.
    saved.setValue("Main Window Frame 2", "{{40, 30}, {100, 100}}");
    saved.setValue("Main Window Content Frame 2", "{{0, 0}, {10, 10}}");
    saved.synchronize();
    launch();
    clickButton(window(), "Firewall");
    const QSize content = window().IBbackRectangle_->size();
    quit();
    // Read through a new object after quitting, so that the value is the one saved at the end, not
    // the one written above.
    const std::optional<QRect> stored = rectFromString(UserDefaults().value("Main Window Content Frame 2").toString());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), content);
}

TEST_F(Shell, OpensOnTheDefaultPanelAndFollowsRequestsForAPane)
{
    // The index 2 opens the filters; 6 and -1 both lead to the overview.
    for (const auto& [panel, title] : {std::pair{2, "Filters"}, {6, "Overview"}, {-1, "Overview"}}) {
        UserDefaults().setValue("Default Panel", panel);
        launch();
        EXPECT_TRUE(findButton(window(), title).isChecked()) << panel;
    }
    app->showPane(Pane(199));
    EXPECT_TRUE(window().IBantivandalButton_->isChecked());
    EXPECT_FALSE(window().IBoverviewButton_->isChecked());
}

TEST_F(Shell, FindsWhoOwnsAHostAndTheRouteToItInTheMonitoringTab)
{
    // Scripts stand in for both programs, so no network is needed and the arguments they were
    // called with can be read back.
    const FakeProgram whois("fake-whois", "echo 'Domain Name: EXAMPLE.ORG'");
    const FakeProgram traceroute("fake-traceroute");
    UserDefaults().setValue("whois path", whois.path());
    UserDefaults().setValue("traceroute path", traceroute.path());
    launch();

    app->whiz("example.org");
    EXPECT_TRUE(whois.firstCall().contains("example.org")) << whois.firstCall().join(' ').toStdString();
    EXPECT_TRUE(window().IBmonitoringButton_->isChecked());
    EXPECT_FALSE(window().IBoverviewButton_->isChecked());
    EXPECT_TRUE(waitUntil([&] { return !app->whoisStatus(); }));

    // Leaves the monitoring tab, since otherwise the last check would pass without `where` having
    // switched to it.
    clickButton(window(), "Overview");
    app->where("127.0.0.1");
    EXPECT_TRUE(traceroute.firstCall().contains("127.0.0.1")) << traceroute.firstCall().join(' ').toStdString();
    EXPECT_TRUE(window().IBmonitoringButton_->isChecked());
}

TEST_F(Shell, TheIPHistoryWindowIsLockedWithTheRest)
{
    launch();
    app->showIPHistory();
    QWidget* history = findWindow("IP History");
    ASSERT_TRUE(history);
    QAction* clear = history->findChild<QAction*>("Clear History ID");
    ASSERT_TRUE(clear);
    EXPECT_TRUE(clear->isEnabled());
    chooseFromMenu("Lock Interface");
    EXPECT_FALSE(clear->isEnabled());
}

TEST_F(Shell, TheWindowMenuShowsAndHidesTheIPHistory)
{
    launch();
    auto& toggle = static_cast<Command&>(command("Show IP History Window"));
    toggle.trigger();
    ASSERT_TRUE(waitUntil([] { return findWindow("IP History") && findWindow("IP History")->isVisible(); }));
    toggle.validate();
    EXPECT_EQ(toggle.text(), "Hide IP History Window");
    app->showIPHistory(); // As the network pane asks.
    EXPECT_FALSE(findWindow("IP History"));
}

TEST_F(Shell, AStandardUserStartsLockedAndNeedsTheRight)
{
    launch(User::Standard);
    EXPECT_FALSE(command("Import Settings…").isEnabled());
    EXPECT_FALSE(command("Export Settings…").isEnabled());
    prompts.answer("“office.fenl” was not imported.");
    app->openFile("/office.fenl");
    prompts.wait();
    EXPECT_EQ(prompts.lastAlert().message,
              "The interface is locked. Choose Unlock Interface in the File menu, then open the file again.");
    // The lists are read before and after, since only unchanged contents show that the requests
    // below were refused.
    const FLStopList blocked = standin.get(&DaemonClient::FLMPGetStopList);
    const FLFriendList trusted = standin.get(&DaemonClient::FLMPGetFriendList);
    app->addStopList(0x0A000009, 0, &window()); // As a log view or a traceroute may ask.
    app->addFriendList(0x0A00000A, 0, &window());
    settle();
    EXPECT_EQ(standin.get(&DaemonClient::FLMPGetStopList), blocked);
    EXPECT_EQ(standin.get(&DaemonClient::FLMPGetFriendList), trusted);

    // The first attempt is denied and the second granted. The count at the end shows that both
    // asked for the right, while locking did not.
    authorization.grants = false;
    chooseFromMenu("Unlock Interface");
    authorization.grants = true;
    chooseFromMenu("Unlock Interface");
    EXPECT_TRUE(command("Import Settings…").isEnabled());
    chooseFromMenu("Lock Interface");
    EXPECT_EQ(authorization.asked, QStringList(2, "com.tolvane.canUserChangeFLSettings"));
}

TEST_F(Shell, AnImportBringsBackWhatWasExported)
{
    launch();
    prompts.handle("Export", [&](QDialog& chooser) {
        EXPECT_FALSE(command("Lock Interface").isEnabled()) << "a menu works while a file is chosen";
        chooser.reject();
    });
    chooseFromMenu("Export Settings…");
    EXPECT_TRUE(command("Lock Interface").isEnabled());

    // The name is given without its ending; the import below finds the file as `office.fenl`, so
    // the export has to add it.
    prompts.chooseFile("Export", homePath("office"));
    chooseFromMenu("Export Settings…");
    prompts.wait();

    records().gSettings->firewallMode = FirewallMode::NoNetwork;
    records().MPSetSettings();
    prompts.chooseFile("Import", homePath("office.fenl"));
    // Confirms that the daemon has taken the change, so that the later return to no restrictions
    // can only come from the import.
    ASSERT_EQ(modeOf(standin.get(&DaemonClient::FLMPGetSettings)), FirewallMode::NoNetwork);
    chooseFromMenu("Import Settings…");
    EXPECT_TRUE(waitUntil([&] { return modeOf(*records().gSettings) == FirewallMode::NoRestrictions; }));

    EXPECT_TRUE(isSettingsFileOrFolder(QDir::homePath()));
    EXPECT_FALSE(isSettingsFileOrFolder(putFile(homePath("notes.txt"))));
}

// The daemon does not answer an export: a file that it would refuse to write is refused before it is asked, in the
// chooser, which stays open so that another name can be given.
TEST_F(Shell, AnExportToAFileThatCannotBeReplacedIsRefusedWithTheReason)
{
    if (!canActAsOtherUser())
        GTEST_SKIP() << "only root can act as another user";
    // If the export followed the link, it would overwrite this file, whose contents are compared
    // at the end.
    const QString victim = putFile(homePath("victim.fenl"), "victim's");
    const QString link = otherUsersSharedLink(victim, "office.fenl");
    launch();
    prompts.handle("Export", [&](QDialog& chooser) {
        find<QLineEdit>(chooser, "fileNameEdit").setText(link);
        // The refusal appears while the chooser is still open, so its answer is arranged from
        // inside the handler.
        prompts.answer("This file can not be written.");
        clickButton(chooser, "Export");
        prompts.wait();
        EXPECT_TRUE(chooser.isVisible());
        chooser.reject();
    });
    chooseFromMenu("Export Settings…");
    prompts.wait();
    EXPECT_EQ(prompts.lastAlert().message,
              "Cannot write " + link + ": it is a link that another user made in a shared folder");
    standin.sync();
    EXPECT_EQ(contentOf(victim), "victim's");
}

TEST_F(Shell, AnImportWhileTheConfigurationsAreShownListsWhatItBrought)
{
    const ConfigurationName active = standin.get(&DaemonClient::FLMPGetActiveConfiguratioName);
    // The copy exists only while the file is written. After it is deleted, the list can show it
    // again only through the import.
    daemon.FLMPDuplicateConfiguration(active, ConfigurationName("Travel"));
    daemon.FLMPExportSettings(homePath("office.fenl"));
    daemon.FLMPDeleteConfiguration(ConfigurationName("Travel"));
    launch();
    prompts.handle("Configurations", [&](QDialog& dialog) {
        auto& table = find<FLTableView>(dialog, "IBarray_");
        ASSERT_EQ(table.tableModel()->numberOfRows(), 1);
        daemon.FLMPImportSettings(homePath("office.fenl"));
        EXPECT_TRUE(waitUntil([&] { return columnTexts(table, "name").contains("Travel"); }));
        clickButton(dialog, "Done");
    });
    chooseFromMenu("Configurations…");
    prompts.wait();
}

TEST_F(Shell, EachOpenedFileIsConfirmedOnItsOwnAndOnlyWhileUnlocked)
{
    const auto question = [](const char* name) {
        return formatText("Do you really want to import the setting named: \"%@.fenl\"?", name);
    };
    // The second round leaves the daemon in client only, so server only at the end proves that the
    // first file was imported and the second was not.
    for (const auto& [name, mode] : {std::pair{"a", FirewallMode::ServerOnly}, {"b", FirewallMode::ClientOnly}}) {
        daemon.FLMPSetSettings({.firewallMode = mode});
        daemon.FLMPExportSettings(homePath(name) + ".fenl");
    }
    launch();

    prompts.answer(question("a"), "Import");
    prompts.leaveOpen(question("b"));
    app->openFile(homePath("a.fenl"));
    app->openFile(homePath("b.fenl"));
    QDialog& second = prompts.opened(question("b"));
    EXPECT_EQ(second.windowTitle(), "Fenlock Q3") << "as the main window, not as the program's file";
    // The lock comes while the second question is open, so the click on Import has to check it
    // anew.
    command("Lock Interface").trigger();
    prompts.answer("“b.fenl” was not imported.");
    clickButton(second, "Import");
    prompts.wait();
    EXPECT_EQ(modeOf(standin.get(&DaemonClient::FLMPGetSettings)), FirewallMode::ServerOnly);
}

TEST_F(Shell, FollowsASwitchFromOutside)
{
    launch();
    // The copy may hold the same rules as the original, so the generation, not the content, tells
    // that they were read again.
    const quint64 generation = records().gFirewall.generation();
    activateCopy();
    EXPECT_TRUE(waitUntil([&] {
        return records().gConfigurationManager->activeIndex == 1 && records().gFirewall.generation() != generation;
    }));
}

TEST_F(Shell, AChangeThatDidNotArriveIsReportedOnceAndTakenBack)
{
    launch();
    standin.kill();
    // One answer is arranged for two failed changes, so a second alert would be unexpected.
    prompts.answer("Daemon not running");
    for (const FirewallMode mode : {FirewallMode::NoNetwork, FirewallMode::ClientOnly}) {
        records().gSettings->firewallMode = mode;
        records().MPSetSettings();
    }
    prompts.wait();

    standin.start();
    // Neither change reached the daemon, so the records have to fall back to what it holds.
    EXPECT_TRUE(waitUntil([&] { return modeOf(*records().gSettings) == FirewallMode::NoRestrictions; }));
}

TEST_F(Shell, AnswersOfJunkChangeNothingAndTheDaemonIsShownAgainWhenItIsBack)
{
    launch();
    const quint64 generation = records().gSettings.generation();
    standin.kill();
    {
        // The scripted port takes the daemon's place, and its scope ends before the daemon starts
        // again, so that the two never compete for the port.
        ScriptedPort junk(ports::firewall);
        postDistributedNotification(frontEnd::notification, frontEnd::configurationChanged);
        EXPECT_TRUE(waitUntil([&] { return !junk.takeRequests().isEmpty(); }));
        settle();
        EXPECT_EQ(records().gSettings.generation(), generation);

        // It answers, so it runs; what it says cannot be read.
        prompts.answer("The firewall daemon's reply was damaged");
        records().gSettings->firewallMode = FirewallMode::NoNetwork;
        records().MPSetSettings();
        prompts.wait();
        EXPECT_TRUE(prompts.lastAlert().message.startsWith("The firewall daemon answered, but its reply could not"));
        // Byte 11 of a request holds the message's id. The loop makes sure that the change was
        // given up before it was sent.
        for (const QByteArray& request : junk.takeRequests())
            EXPECT_NE(request[11], char(MessageId::SetSettings)) << "the settings were sent";
    }

    standin.start();
    // Waiting for a new generation matters, because the mode alone could already read as no
    // restrictions before the records are loaded again.
    EXPECT_TRUE(waitUntil([&] { return records().gSettings.generation() != generation; }));
    EXPECT_EQ(modeOf(*records().gSettings), FirewallMode::NoRestrictions);
    EXPECT_EQ(modeOf(standin.get(&DaemonClient::FLMPGetSettings)), FirewallMode::NoRestrictions);
}

TEST_F(Shell, TrafficIsReadWhileAModalPanelIsUp)
{
    launch();
    const FLSpooler& spooler = app->context().spooler;
    prompts.handle("Panel", [&](QDialog& panel) {
        // The alert is still open while this waits, so it passes only if the sampling goes on
        // beneath a modal panel.
        const double before = spooler.sampleTime();
        EXPECT_TRUE(waitUntil([&] { return spooler.sampleTime() > before; }));
        panel.reject();
    });
    runAlert(&window(), {.title = "Panel"});
}

} // namespace
} // namespace fenlock
