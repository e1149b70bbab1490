#include "app/SingleInstance.h"

#include "app/AppTest.h"
#include "platform/MessagePort.h"
#include "support/ports/ScriptedPort.h"
#include "support/widgets/Lists.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>

#include <thread>

namespace fenlock {
namespace {

using namespace test;
using StartUp = AppTest;

/// The kinds of the records in the daemon's log, in their order.
QByteArray loggedKinds()
{
    QByteArray kinds;
    const QString path = systemPath("/Library/Preferences/Tolvane/Fenlock/Log");
    // A log that does not exist yet counts as one without records.
    const QByteArray log = QFile::exists(path) ? contentOf(path) : QByteArray();
    // Records are 124 bytes long and begin with a kind of two bytes. Counting starts after any odd
    // remainder at the front: 130 bytes start at offset 6 and give one kind, 248 bytes start at 0
    // and give two.
    for (qsizetype offset = log.size() % 124; offset < log.size(); offset += 124)
        kinds += log.mid(offset, 2);
    return kinds;
}

/// The tabs whose panes have been made.
qsizetype builtTabs()
{
    // Looks through the widgets of the whole application, shown or not. A TabForm that has no pane
    // yet is not counted.
    return std::ranges::count_if(QApplication::allWidgets(), [](QWidget* widget) {
        const auto* tab = dynamic_cast<TabForm*>(widget);
        return tab && tab->IBpanes_->count() > 0;
    });
}

TEST_F(StartUp, WaitsForTheDaemonAndKeepsAFileForLater)
{
    standin.kill();
    launch();
    // Handed over while there is no daemon, so the question about the import can only come once
    // the start goes on.
    app->openFile("/somewhere/office.fenl");
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(findWindow("Fenlock Q3"));
    EXPECT_FALSE(command("Lock Interface").isEnabled());

    prompts.cancel("Do you really want to import the setting named: \"office.fenl\"?");
    standin.start();
    prompts.wait();
    // The window seen during the wait had the same title; now the title must lead to the main
    // window.
    EXPECT_EQ(findWindow("Fenlock Q3"), &window());
    EXPECT_TRUE(window().IBoverviewButton_->isChecked());
    EXPECT_TRUE(records().gWarehouse.isLoaded());
}

TEST(DaemonWaiting, GivesUpInTheEnd)
{
    bool ended = false;
    // The wait is over at once, yet the signal is connected only after construction, so it has to
    // come from the event loop and not from the constructor.
    const DaemonWait wait(std::chrono::milliseconds(0));
    QObject::connect(&wait, &DaemonWait::ended, [&] { ended = true; });
    EXPECT_TRUE(waitUntil([&] { return ended; }));
}

TEST_F(StartUp, ADaemonThatIsNotConfirmedIsFatalAndTheAlertSaysWhatIsMissing)
{
    standin.kill();
    // Occupies the daemon's port without any scripted replies, so something is there but it is
    // never confirmed as the daemon.
    const ScriptedPort firewall(ports::firewall);
    // The order matters, as each pass removes one more file for the next. The first pass finds all
    // of them in place; its own path is then renamed away, which leads to the second message, and
    // so on. The last path is removed after the last check.
    const std::pair<const char*, const char*> cases[] = {
        {"Daemon not running", daemonFiles::bundle},
        {"Daemon not installed", daemonFiles::sharedDaemon},
        {"Main Daemon not installed", firstRunMarker},
    };
    for (const auto& [message, removeNext] : cases) {
        prompts.answer("Fatal error");
        launch();
        EXPECT_EQ(prompts.lastAlert().message, message);
        EXPECT_EQ(exitStatus, EXIT_FAILURE);
        QFile::rename(systemPath(removeNext), systemPath(removeNext) + ".away");
    }
}

TEST_F(StartUp, AQuitBeforeAnyTabWasShownKeepsTheWindowsPlaceAndLeavesTheTabsSize)
{
    // No tab is shown in this run, so there is no new size to store and this value must survive
    // the quit unchanged.
    UserDefaults().setValue("Main Window Content Frame 2", "{{0, 0}, {700, 500}}");
    standin.kill();
    const ScriptedPort firewall(ports::firewall);
    prompts.answer("Fatal error");
    launch();
    EXPECT_EQ(exitStatus, EXIT_FAILURE);
    quit();
    const UserDefaults stored;
    EXPECT_TRUE(stored.contains("Main Window Frame 2"));
    EXPECT_EQ(stored.value("Main Window Content Frame 2"), "{{0, 0}, {700, 500}}");
}

TEST_F(StartUp, TellsTheDaemonOfStartAndQuitUnlessThatIsSwitchedOff)
{
    launch();
    window().close();
    EXPECT_EQ(exitStatus, EXIT_SUCCESS);
    quit();
    standin.sync();
    EXPECT_EQ(loggedKinds(), hex("0002 0003"));

    // Fetched, changed in one option and sent back, so that the record's other fields keep their
    // values.
    FLLogExportStruct record = standin.get(&DaemonClient::FLMPGetLogExportStruct);
    record.options.set(ExportOption::OmitStartAndQuit);
    daemon.FLMPSetLogExportStruct(record);
    launch();
    quit();
    standin.sync();
    // Still the two kinds of the first run: the second start and quit added nothing.
    EXPECT_EQ(loggedKinds(), hex("0002 0003"));
}

// The window comes before the tabs that it does not show, and the rest of the start follows those, in its order.
TEST_F(StartUp, TheTabsAreMadeThenTheInterfaceIsLockedThenTheStartIsRecorded)
{
    // Made by hand instead of with launch(), so that the test can look at the moment right after
    // start(), when one tab is built.
    app.emplace(authorization, false);
    app->start();
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(builtTabs(), 1);
    // Asked from another thread, so that this one runs no event meanwhile: what was sent before is handled first.
    std::thread([this] { standin.sync(); }).join();
    EXPECT_EQ(loggedKinds(), "") << "recorded before the tabs were made";

    EXPECT_TRUE(waitUntil([] { return builtTabs() == 4; }));
    standin.sync();
    EXPECT_EQ(loggedKinds(), hex("0002"));
    // The lock must also cover panes that were made after the window was shown.
    app->showPane(Pane::StopList);
    EXPECT_FALSE(find<QPushButton>(window(), "IBadd_").isEnabled());
    app->showPane(Pane::Log);
    EXPECT_FALSE(find<QCheckBox>(window(), "IBdisplayGeneral_").isEnabled());

    // A file from the command line is offered once every tab is there.
    quit();
    app.emplace(authorization, true);
    app->openFile("/somewhere/office.fenl");
    // Stays 0 unless the question is asked, so the final comparison fails as well if the file is
    // never offered.
    qsizetype tabsWhenAsked = 0;
    prompts.handle("Do you really want to import the setting named: \"office.fenl\"?", [&](QDialog& question) {
        tabsWhenAsked = builtTabs();
        question.reject();
    });
    app->start();
    prompts.wait();
    EXPECT_EQ(tabsWhenAsked, 4);
}

// Some of it follows the window's first drawing; none of it waits for a tab to be shown.
TEST_F(StartUp, EveryStepOfTheStartHappensWhileOnlyTheFirstTabIsShown)
{
    // Without the marker, the start brings up the Setup Assistant. The marker must be back
    // afterwards even though the assistant is rejected.
    QFile::remove(systemPath(firstRunMarker));
    prompts.handle("Setup Assistant", [](QDialog& assistant) { assistant.reject(); });
    launch();
    prompts.wait();
    EXPECT_TRUE(QFileInfo::exists(systemPath(firstRunMarker)));
    EXPECT_TRUE(window().IBoverviewButton_->isChecked());

    RecordCache& cache = records();
    // One row for each record that the start is to fetch, so that a missing one is reported by
    // name. A record added to the start is covered only once it has a row here.
    const std::pair<const char*, bool (*)(const RecordCache&)> fetched[] = {
        {"configurations", [](const RecordCache& c) { return c.gConfigurationManager.isLoaded(); }},
        {"active configuration", [](const RecordCache& c) { return c.gActiveConfigurationName.isLoaded(); }},
        {"predefined firewalls", [](const RecordCache& c) { return c.gPredefinedFirewall.isLoaded(); }},
        {"warehouse", [](const RecordCache& c) { return c.gWarehouse.isLoaded(); }},
        {"data vault", [](const RecordCache& c) { return c.gDataVault.isLoaded(); }},
        {"monitored services", [](const RecordCache& c) { return c.monitoredServicesBase_.isLoaded(); }},
        {"ad filter", [](const RecordCache& c) { return c.gForbiddenAds.isLoaded(); }},
        {"trusted group", [](const RecordCache& c) { return c.gFriendList.isLoaded(); }},
        {"stop list", [](const RecordCache& c) { return c.gStopList.isLoaded(); }},
        {"firewall", [](const RecordCache& c) { return c.gFirewall.isLoaded(); }},
        {"settings", [](const RecordCache& c) { return c.gSettings.isLoaded(); }},
        {"trojans", [](const RecordCache& c) { return c.gTrojanDerby.isLoaded(); }},
        {"applications", [](const RecordCache& c) { return c.gFilteredApplicationList.isLoaded(); }},
        {"cookie servers", [](const RecordCache& c) { return c.gCookiesServerList.isLoaded(); }},
        {"traffic export", [](const RecordCache& c) { return c.gTrafficExportStruct.isLoaded(); }},
        {"log export", [](const RecordCache& c) { return c.gLogExportStruct.isLoaded(); }},
        {"threshold", [](const RecordCache& c) { return c.gTrafficThresholdStruct.isLoaded(); }},
        {"attack counter", [](const RecordCache& c) { return c.gAttackRecord.isLoaded(); }},
    };
    for (const auto& [name, isLoaded] : fetched)
        EXPECT_TRUE(waitUntil([&] { return isLoaded(cache); })) << name;

    // The panes of the tabs not shown follow the daemon too.
    const quint64 firewall = cache.gFirewall.generation();
    daemon.FLMPSetFirewall({{{.flags = RuleFlag::Active, .name = "From elsewhere"}}, "Custom"});
    EXPECT_TRUE(waitUntil([&] { return cache.gFirewall.generation() != firewall; }));

    QSignalSpy sampled(&app->context().sampler, &FLMonitoredDataSource::samplingDone);
    // A later sample time shows that the spooling goes on, not merely that it once took place.
    const double spooled = app->context().spooler.sampleTime();
    EXPECT_TRUE(sampled.wait(5000));
    EXPECT_TRUE(waitUntil([&] { return app->context().spooler.sampleTime() > spooled; }));

    standin.sync();
    const QByteArray log = contentOf(systemPath("/Library/Preferences/Tolvane/Fenlock/Log"));
    // Looks at the newest record alone: its kind lies 124 bytes before the end, for instance at
    // offset 248 in a log of 372 bytes.
    EXPECT_EQ(log.mid(log.size() - 124, 2), hex("0002")) << "the start is recorded";
}

class DemoStart : public AppTest {
protected:
    DemoStart() : AppTest(Standin::Content::Demo) {}
};

// The log is read as its list comes into view, not at the next poll.
TEST_F(DemoStart, TheLogReachedBeforeOrRightAfterItsTabIsMadeShowsItsRecords)
{
    // In the first pass the click comes while the log's tab is still unmade, so it has to be made
    // on the spot. Neither pass waits after the click: the rows must be there when it returns.
    for (const bool tabsMade : {false, true}) {
        SCOPED_TRACE(tabsMade ? "after" : "before");
        quit();
        app.emplace(authorization, true);
        app->start();
        if (tabsMade)
            EXPECT_TRUE(waitUntil([] { return builtTabs() == 4; }));
        else
            EXPECT_EQ(builtTabs(), 1);
        click(window(), "IBlogLink_");
        EXPECT_GT(rowCount(find<FLTableView>(window(), "IBarray_")), 0);
        EXPECT_TRUE(find<QCheckBox>(window(), "IBdisplayGeneral_").isChecked());
        EXPECT_TRUE(find<QPushButton>(window(), "IBexportButton_").isEnabled());
        EXPECT_TRUE(find<QPushButton>(window(), "IBclearButton_").isEnabled());
    }
}

TEST(Instance, OnlyALiveOneKeepsAnotherOutAndGetsItsFile)
{
    const QString pidFile = systemPath("/tmp/.flq3pid");
    const QString victim = putFile(homePath("victim"), "1");
    QDir().mkpath(QFileInfo(pidFile).path());
    // The pid file's name is taken by a link to another file. The claim must put its own file
    // there and not write through the link, so the other file keeps its "1".
    QFile::link(victim, pidFile);
    {
        SingleInstance first;
        ASSERT_TRUE(first.claim());
        // The refused instance is destroyed at once, which must not disturb the holder's pid file;
        // the next line reads it.
        EXPECT_FALSE(SingleInstance().claim());
        EXPECT_EQ(contentOf(pidFile), QByteArray::number(QCoreApplication::applicationPid()));
        EXPECT_EQ(contentOf(victim), "1");
        EXPECT_FALSE(QFileInfo(pidFile).permissions() & (QFile::WriteGroup | QFile::WriteOther));

        QString opened;
        QObject::connect(&first, &SingleInstance::openRequested, [&](const QString& path) { opened = path; });
        EXPECT_TRUE(SingleInstance::handOver("/a/é.fenl"));
        EXPECT_TRUE(waitUntil([&] { return opened == "/a/é.fenl"; }));
        const QSignalSpy shown(&first, &SingleInstance::showRequested);
        EXPECT_EQ(sendToPort("Fenlock Q3", "show", std::chrono::seconds(5)), PortStatus::Success);
        EXPECT_TRUE(waitUntil([&] { return shown.count() == 1; }));
        // A request to show the window carries no path, so the last one opened stands.
        EXPECT_EQ(opened, "/a/é.fenl");
    }
    // The holder's destruction at the end of the block takes the pid file away.
    EXPECT_FALSE(QFileInfo::exists(pidFile));

    putFile(pidFile, "1"); // Process 1 is alive, but it is not ours.
    EXPECT_TRUE(SingleInstance().claim());
}

} // namespace
} // namespace fenlock
