#include "PseudoModem.h"
#include "app/preferences/FLInterfacePanelController.h"
#include "app/preferences/FLModemPanelController.h"
#include "app/preferences/FLPreferencesController.h"
#include "app/preferences/Threshold.h"
#include "platform/Notifications.h"

#include "support/panes/DaemonTest.h"
#include "support/panes/RecordingNavigator.h"
#include "support/widgets/Lists.h"

#include <QLineEdit>
#include <QScreen>

namespace fenlock {
namespace {

using namespace test;

// Positions in the panel strip, which are also the values kept under "Last Preference Panel
// Index".
constexpr int logPanel = 2;
constexpr int trafficPanel = 3;
constexpr int whoisPanel = 4;

TEST(Threshold, IsShownInTheLargestUnitThatKeepsItBelow1024)
{
    // The second number is the unit: 0 for KB, 1 for MB, 2 for GB. 204,800 / 1024 gives 200 KB.
    // 500 is less than one KB and is shown as 500 all the same. GB is the largest unit, so 5 *
    // 2^40 bytes stay 5120 GB.
    const std::vector<std::pair<quint64, ThresholdDisplay>> cases{
        {5'242'880, {5, 1}}, {3'221'225'472, {3, 2}},       {204'800, {200, 0}}, {500, {500, 0}},
        {0, {0, 0}},         {5 * (1ull << 40), {5120, 2}},
    };
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(thresholdDisplay(bytes), shown) << bytes;
    EXPECT_EQ(thresholdBytes(5, 1), 5'242'880u);
    EXPECT_EQ(thresholdBytes(2, 2), 2'147'483'648u);
    // 500 * 1024. The way back is not exact for small values: 500 bytes are shown as 500 KB, which
    // would become 512,000 bytes. The traffic panel therefore must not compute a threshold that
    // nobody edited.
    EXPECT_EQ(thresholdBytes(500, 0), 512'000u);
}

// The controller is optional, so that a test can prepare the records before the window exists, and
// can drop it to begin again as after a restart. The context is given a reference to navigator,
// which must stay declared before it.
class Preferences : public DaemonTest {
protected:
    enum class Daemon { Answers, Silent };

    explicit Preferences(Daemon daemon = Daemon::Answers)
    {
        // Must come before context.load(), so that the load finds no daemon and the records stay
        // unread.
        if (daemon == Daemon::Silent)
            standin.kill();
        context.load();
    }

    // Valid only after show() has created the controller.
    QWidget& window() { return *preferences->window(); }

    // The first call creates the window with this panel. Later calls click the panel's cell in the
    // strip, as a user does, so that leaving the old panel is exercised too.
    void show(int panel)
    {
        if (!preferences) {
            // The controller picks its first panel from this value, so it has to be written before
            // the controller is made.
            context.defaults.setValue("Last Preference Panel Index", panel);
            preferences.emplace(context);
            preferences->showPanel();
            showWindow(window());
            return;
        }
        auto& strip = find<TAPreferenceView>(window(), "preferenceView_");
        const QPoint cell = strip.cellRect(panel).center();
        QTest::mousePress(&strip, Qt::LeftButton, {}, cell);
        QTest::mouseRelease(&strip, Qt::LeftButton, {}, cell);
        settle();
    }

    /// What the daemon holds, once it has handled what was sent.
    template <class Record>
    Record stored(PortStatus (DaemonClient::*request)(Record&) const)
    {
        // Without this the read could overtake a change that a control has just sent.
        standin.sync();
        return standin.get(request);
    }

    FLLogExportStruct storedLog() { return stored(&DaemonClient::FLMPGetLogExportStruct); }
    FLTrafficThresholdStruct storedThreshold() { return stored(&DaemonClient::FLMPGetTrafficThresholdStruct); }

    // Changes the record at the daemon, past the window, and then renews the cache. A panel that
    // is already open shows the change only after settingsImported().
    void putLogExport(const std::function<void(FLLogExportStruct&)>& edit)
    {
        FLLogExportStruct record = storedLog();
        edit(record);
        daemon.FLMPSetLogExportStruct(record);
        standin.sync();
        context.records.MPGetLogExportStruct();
    }

    RecordingNavigator navigator;
    PaneContext context{navigator};
    std::optional<FLPreferencesController> preferences;
};

/// Opened while the daemon does not answer, so that no record was ever read.
class PreferencesNeverRead : public Preferences {
protected:
    PreferencesNeverRead() : Preferences(Daemon::Silent) {}

    /// The widgets of this name on the panel that is shown.
    QList<QWidget*> shown(const QString& name)
    {
        QList<QWidget*> widgets = window().findChildren<QWidget*>(name);
        // The panels share object names, such as IBlogPeriodMatrix_ on both export panels, so
        // those that are hidden have to go.
        widgets.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
        return widgets;
    }

    // Adds a name once for each visible and enabled widget, in the order given. A result equal to
    // the whole list thus proves that each control is there once and can be used; an empty one,
    // that none can.
    QStringList enabled(const QStringList& names)
    {
        QStringList on;
        for (const QString& name : names)
            for (const QWidget* widget : shown(name))
                if (widget->isEnabled())
                    on << name;
        return on;
    }
};

TEST_F(PreferencesNeverRead, TheExportPanelsSaySoAndChangeNothingUntilTheDaemonAnswers)
{
    int failedSends = 0;
    QObject::connect(&context.records, &RecordCache::pushFailed, [&] { ++failedSends; });
    const std::vector<std::pair<int, QStringList>> panels{
        {logPanel,
         {"IBlogPeriodMatrix_", "IBlogFormatPopupButton_", "IBselectFolder_", "IBcleanLog_", "IBlogWhat0_",
          "IBlogWhat2_"}},
        {trafficPanel,
         {"IBlogPeriodMatrix_", "IBlogFormatPopupButton_", "IBselectFolder_", "IBresetGauges_", "IBthresholdWarning_"}},
    };
    for (const auto& [panel, controls] : panels) {
        SCOPED_TRACE(panel);
        show(panel);
        // An assertion that stops the test, because front() below needs a widget.
        ASSERT_EQ(shown("IBnotRead_").size(), 1);
        EXPECT_EQ(textOf(*shown("IBnotRead_").front()),
                  "These settings could not be read from the firewall daemon. They can be changed once they have been "
                  "read.");
        EXPECT_EQ(enabled(controls), QStringList());
    }
    window().close();
    EXPECT_EQ(failedSends, 0) << "closing sends nothing that was never read";

    standin.start();
    // Fills the cache first, since the signal that follows makes the panels show what is in it.
    context.records.fetchEverything();
    emit context.settingsImported(); // As the shell does when the daemon answers again.
    preferences->showPanel();
    for (const auto& [panel, controls] : panels) {
        SCOPED_TRACE(panel);
        show(panel);
        EXPECT_TRUE(shown("IBnotRead_").isEmpty());
        EXPECT_EQ(enabled(controls), controls);
    }
}

TEST_F(Preferences, TheLogPanelSendsEachChangeAtOnce)
{
    putLogExport([](FLLogExportStruct& record) {
        // The record holds hours and seconds, but the panel has room for one amount with one unit
        // and shows the hours.
        record.period = {.seconds = 7, .hours = 6};
        record.periodKind = PeriodKind::Customized;
    });
    show(logPanel);
    EXPECT_EQ(window().windowTitle(), "Fenlock Preferences");
    EXPECT_EQ(textOf(window(), "IBlogCustomizedPeriod_"), "6");
    EXPECT_EQ(textOf(window(), "IBlogCustomizedUnit_"), "hours");

    // Clears the Periodic option and turns the amount off; "Every week" sets the option again.
    clickButton(window(), "Never");
    EXPECT_FALSE(storedLog().options.has(ExportOption::Periodic));
    EXPECT_FALSE(find<QLineEdit>(window(), "IBlogCustomizedPeriod_").isEnabled());
    clickButton(window(), "Every week");
    EXPECT_EQ(storedLog().periodKind, PeriodKind(2));
    EXPECT_TRUE(storedLog().options.has(ExportOption::Periodic));

    // Back to the customized period. Amount and unit are sent as one new period, so nothing of the
    // former 6 hours and 7 seconds remains beside the 90 minutes.
    clickButton(window(), "Every");
    choose(window(), "IBlogCustomizedUnit_", "minutes");
    type(window(), "IBlogCustomizedPeriod_", "90");
    press(window(), "Return");
    EXPECT_EQ(storedLog().period, (ExportPeriod{.minutes = 90}));
    find<QLineEdit>(window(), "IBlogCustomizedPeriod_").clear();
    press(window(), "Return");
    EXPECT_EQ(storedLog().period, (ExportPeriod{.minutes = 90})) << "an empty amount is not sent";

    choose(window(), "IBlogFormatPopupButton_", "Web Page (HTML)");
    EXPECT_EQ(storedLog().format, fourCharacterCode("html"));

    // The box and the option have opposite senses: this click unchecks the box and so sets
    // OmitStartAndQuit.
    clickButton(window(), "When Fenlock Q3 starts and quits");
    EXPECT_TRUE(storedLog().options.has(ExportOption::OmitStartAndQuit));
    clickButton(window(), "Empty the log after each export");
    EXPECT_TRUE(storedLog().options.has(ExportOption::EmptyLogAfterExport));

    // An amount is sent when the field is left, as on Return, and when the window closes on its panel.
    type(window(), "IBlogCustomizedPeriod_", "12");
    // Each way of leaving the field gets an amount of its own, 12, 15 and 20, so that one that
    // sends nothing cannot pass with the value of the one before.
    press(window(), "Tab");
    EXPECT_EQ(storedLog().period, (ExportPeriod{.minutes = 12}));
    type(window(), "IBlogCustomizedPeriod_", "15");
    show(trafficPanel);
    EXPECT_EQ(storedLog().period, (ExportPeriod{.minutes = 15}));
    show(logPanel);
    type(window(), "IBlogCustomizedPeriod_", "20");
    press(window(), "Ctrl+W");
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(storedLog().period, (ExportPeriod{.minutes = 20}));
}

TEST_F(Preferences, OpenWhereTheTallestPanelFitsAndNeverMoveWhenThereIsRoom)
{
    show(0);
    const QRect area = window().screen()->availableGeometry();
    // The expectations on place and room below are meant for a screen of this size, so the test
    // stops on another.
    ASSERT_EQ(area.size(), QSize(1366, 768));
    const QPoint opened = window().frameGeometry().topLeft();
    int tallest = 0;
    // Panels are changed in both directions, and the traffic panel is entered from the log panel
    // and from panel 0, so the window has to stay in place when it grows and when it shrinks.
    for (const int panel : {1, logPanel, trafficPanel, whoisPanel, 0, trafficPanel}) {
        show(panel);
        tallest = std::max(tallest, window().height());
        EXPECT_TRUE(area.contains(window().frameGeometry())) << panel;
        EXPECT_EQ(window().frameGeometry().topLeft(), opened) << panel;
    }
    // Without a tall panel, staying in place would prove little.
    EXPECT_GT(tallest, 500) << "the log and traffic panels";
}

TEST_F(Preferences, AnImportShowsTheNewRecordsWholly)
{
    putLogExport([](FLLogExportStruct& record) { record.destination = "/srv/exports"; });
    show(logPanel);
    EXPECT_EQ(textOf(window(), "IBlogFolder_"), "/srv/exports");

    // An empty destination must replace the old text too, and not be taken for nothing new.
    putLogExport([](FLLogExportStruct& record) { record.destination.clear(); });
    emit context.settingsImported();
    EXPECT_EQ(textOf(window(), "IBlogFolder_"), "");

    // The answer is queued before the click that opens the chooser, and the folder is created
    // before it is chosen.
    prompts.chooseFile("Select", homePath("Exports"));
    QDir().mkpath(homePath("Exports"));
    click(window(), "IBselectFolder_");
    prompts.wait();
    EXPECT_EQ(storedLog().destination, homePath("Exports").toUtf8());
}

TEST_F(Preferences, ClosingForTheLockTakesBackWhatIsHalfDone)
{
    show(whoisPanel);
    click(window(), "IBadd_"); // Begins to edit the new server's name, which keeps the window open.
    ASSERT_TRUE(find<ListView>(window(), "IBarray_").isEditing());
    // A plain close is refused while the name is being edited. preferences->close() gets through,
    // gives up the edit and hides the window.
    window().close();
    EXPECT_TRUE(window().isVisible());
    preferences->close();
    EXPECT_FALSE(window().isVisible());

    preferences->showPanel();
    show(logPanel);
    // Leaves the folder chooser open, so that close() has to take down the dialog on top as well
    // as the window.
    prompts.leaveOpen("Select");
    click(window(), "IBselectFolder_");
    QDialog& folder = prompts.opened("Select");
    preferences->close();
    EXPECT_FALSE(folder.isVisible());
    EXPECT_FALSE(window().isVisible());
}

TEST_F(Preferences, TheThresholdIsComputedAgainOnlyWhenEdited)
{
    // 500 bytes are no whole number of KB. Computing the threshold again from the shown "500 KB"
    // would store 512,000, so closing without an edit must not do it.
    daemon.FLMPSetTrafficThresholdStruct({.warning = FLTrafficThresholdStruct::Flag::Warn, .threshold = 500});
    standin.sync();
    context.records.MPGetTrafficThresholdStruct();
    show(trafficPanel);
    EXPECT_EQ(textOf(window(), "IBthresholdValue_"), "500");
    EXPECT_EQ(textOf(window(), "IBthresholdUnit_"), "KB");
    window().close();
    EXPECT_EQ(storedThreshold().threshold, 500u) << "closing alone changes nothing";

    preferences->showPanel();
    choose(window(), "IBthresholdDirection_", "outgoing");
    choose(window(), "IBthresholdUnit_", "GB");
    // Choosing a unit counts as an edit: the shown 500 is now taken as GB. The ull is needed
    // because 500 << 30 does not fit into an int.
    EXPECT_EQ(storedThreshold(), (FLTrafficThresholdStruct{FLTrafficThresholdStruct::Flag::Warn, 500ull << 30, 2}));
    type(window(), "IBthresholdValue_", "5");
    choose(window(), "IBthresholdUnit_", "MB");
    EXPECT_EQ(storedThreshold().threshold, 5'242'880u);
    // Typed without Return, so closing the window has to send it: 2 * 1024 * 1024 = 2,097,152.
    type(window(), "IBthresholdValue_", "2");
    window().close();
    EXPECT_EQ(storedThreshold().threshold, 2'097'152u);

    preferences->showPanel();
    clickButton(window(), "Warn when the traffic passes");
    // Switching the warning off clears the flag alone; the threshold and the direction stay for
    // the next time.
    EXPECT_EQ(storedThreshold(), (FLTrafficThresholdStruct{{}, 2'097'152, 2}));
    EXPECT_FALSE(find<QLineEdit>(window(), "IBthresholdValue_").isEnabled());
    clickButton(window(), "Reset the traffic counters after each export");
    EXPECT_EQ(stored(&DaemonClient::FLMPGetTrafficExportStruct).resetGauges, 1);

    standin.restart();
    context.records.fetchEverything();
    // Makes show() take its first branch and build a new window, so the values below come from
    // what the daemon kept over its restart and not from old widgets.
    preferences.reset();
    show(trafficPanel);
    EXPECT_EQ(textOf(window(), "IBthresholdValue_"), "2") << "after a restart of both";
    EXPECT_EQ(textOf(window(), "IBthresholdUnit_"), "MB");
    EXPECT_TRUE(find<QCheckBox>(window(), "IBresetGauges_").isChecked());
}

// Stands for the status menu program and notes the calls it gets. The public fields set what it
// reports, and a test may change them while the panel is open.
struct FakeStatusMenu : StatusMenu {
    bool hasTray() const override { return available; }
    bool isInstalled() const override { return true; }
    bool isRunning() const override { return running; }
    bool start() override
    {
        calls << "start";
        // With startsRunning false this is a program that was launched, as start() still returns
        // true, but does not stay running.
        running = startsRunning;
        return true;
    }
    void quit() override
    {
        calls << "quit";
        running = false;
    }

    bool available = true;
    bool running = true;
    bool startsRunning = true;
    QStringList calls;
};

class StatusMenuPanel : public testing::Test {
protected:
    struct Window : TAPreferencesController {
        explicit Window(UserDefaults& defaults, std::unique_ptr<StatusMenu> menu)
            : TAPreferencesController(defaults, {430, 71})
        {
            addPanelController(std::make_unique<FLInterfacePanelController>(std::move(menu)));
        }
    };

    // The running and available fields are copied into the fake before the panel is built, so a
    // test sets them before open() and uses statusMenu afterwards.
    void open()
    {
        auto menu = std::make_unique<FakeStatusMenu>();
        // Taken before the move, which leaves menu null. The panel then owns the fake, so this
        // pointer is good only as long as the window lives.
        statusMenu = menu.get();
        statusMenu->running = running;
        statusMenu->available = available;
        window.emplace(defaults, std::move(menu));
        window->showPanel();
    }

    QCheckBox& box() { return find<QCheckBox>(*window->window(), "IBdisplayMenuExtra_"); }

    bool running = true;
    bool available = true;
    // Declared before window, which is built on it, so that it is destroyed after it.
    UserDefaults defaults;
    FakeStatusMenu* statusMenu = nullptr;
    std::optional<Window> window;
};

TEST_F(StatusMenuPanel, ShowsWhetherItRunsAndUnchecksWhenItQuits)
{
    open();
    EXPECT_TRUE(box().isChecked());
    // The notification alone proves nothing: the panel asks isRunning() and keeps the box checked
    // while the answer is yes.
    postDistributedNotification(frontEnd::notification, frontEnd::menuExtraRemoved);
    settle();
    EXPECT_TRUE(box().isChecked()) << "it still runs";
    statusMenu->running = false;
    postDistributedNotification(frontEnd::notification, frontEnd::menuExtraRemoved);
    EXPECT_TRUE(waitUntil([&] { return !box().isChecked(); }));

    click(box());
    EXPECT_TRUE(box().isChecked());
    click(box());
    // Holds just the two clicks: unchecking the box on the notification called neither start() nor
    // quit().
    EXPECT_EQ(statusMenu->calls, QStringList({"start", "quit"}));
}

TEST_F(StatusMenuPanel, UnchecksAStatusMenuThatDidNotStart)
{
    running = false;
    open();
    statusMenu->startsRunning = false;
    click(box());
    // The box stays checked at first, to give the program time to come up. Once it is found not
    // running, the box goes off and quit() is called, although nobody clicked again.
    EXPECT_TRUE(box().isChecked());
    EXPECT_TRUE(waitUntil([&] { return !box().isChecked(); }));
    EXPECT_EQ(statusMenu->calls, QStringList({"start", "quit"}));
}

TEST_F(StatusMenuPanel, IsOffWithoutATray)
{
    // running stays true here, so the missing tray alone must turn the box off and uncheck it.
    available = false;
    open();
    EXPECT_FALSE(box().isEnabled());
    EXPECT_FALSE(box().isChecked());
}

TEST(ModemPanel, SecuresTheSelectedModemAndSaysWhenItDoesNotAnswer)
{
    // Answers with the command's echo and then OK, while the second modem never answers. ATS0=0 is
    // the standard modem command that turns automatic answering off.
    PseudoModem echoing("ATS0=0\r\r\nOK\r\n");
    PseudoModem silent("");
    UserDefaults defaults;
    struct Window : TAPreferencesController {
        Window(UserDefaults& defaults, FLModemPanelController::Finder finder)
            : TAPreferencesController(defaults, {430, 71})
        {
            addPanelController(std::make_unique<FLModemPanelController>(std::move(finder)));
        }
    } window(defaults, [&] { return std::vector<SerialPort>{{"ttyS0", echoing.path()}, {"ttyUSB0", silent.path()}}; });
    window.showPanel();
    Prompts prompts;

    click(*window.window(), "IBsecure_");
    // The modem answers OK, so the command is sent once.
    EXPECT_EQ(echoing.received(), "ATS0=0\r") << "the first row is selected";
    selectRows(find<FLTableView>(*window.window(), "IBarray_"), {1});
    prompts.answer("Broken Communication.");
    click(*window.window(), "IBsecure_");
    prompts.wait();
    EXPECT_EQ(prompts.lastAlert().message, "It was not possible to communicate with the Modem port you selected.\nThis "
                                           "modem port has not been securized.");
    // Without an answer the command is sent three times before the alert appears.
    EXPECT_EQ(silent.received(), "ATS0=0\rATS0=0\rATS0=0\r");
    click(*window.window(), "IBreset_"); // Says nothing.
    // The reset makes three attempts as well, so 3 + 3 commands have ended in a carriage return.
    EXPECT_EQ(silent.received().count('\r'), 6);
}

} // namespace
} // namespace fenlock
