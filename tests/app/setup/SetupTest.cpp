#include "app/setup/SUAMainController.h"
#include "app/setup/SetupPanes.h"
#include "platform/Paths.h"

#include "support/panes/DaemonTest.h"

#include <QFile>

namespace fenlock {
namespace {

using namespace test;

constexpr quint64 megabyte = 1 << 20;
// The shift is done in int, where 30 is the highest bit that still gives a positive number; a
// larger unit needs a wider left operand.
constexpr quint64 gigabyte = 1 << 30;

TEST(CableThreshold, ShowsNumberAndUnitOfTheThreshold)
{
    // In each result the second number is the unit, 0 for MB and 1 for GB. A threshold of 0 shows
    // 200 MB, and 500 bytes show 1 MB rather than 0.
    const std::vector<std::pair<quint64, CableThreshold>> cases{
        {0, {200, 0}}, {3 * gigabyte, {3, 1}}, {gigabyte, {1, 1}}, {5 * megabyte, {5, 0}}, {500, {1, 0}},
    };
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(cableThresholdDisplay(bytes), shown) << bytes;
}

class Setup : public DaemonTest {
protected:
    Setup() { records.fetchEverything(); }

    /// Answers the assistant pane by pane: each step clicks a button by its title.
    void run(const QStringList& clicks, const std::function<void(QDialog&)>& before = {})
    {
        prompts.handle("Setup Assistant", [&](QDialog& window) {
            // The callback runs before the clicks, so a test that needs more than button titles
            // passes an empty list and does all its steps there.
            if (before)
                before(window);
            for (const QString& title : clicks)
                clickButton(window, title);
        });
        SUAMainController(records).showSetupAssistantDialog();
        prompts.wait();
        standin.sync();
    }

    FLSettings settings() const { return standin.get(&DaemonClient::FLMPGetSettings); }
    FLTrafficThresholdStruct threshold() const { return standin.get(&DaemonClient::FLMPGetTrafficThresholdStruct); }

    RecordCache records;
};

TEST_F(Setup, AClientThatDialsInGetsTheClientModeAndNoMailAlert)
{
    // The road by modem has no traffic pane, so the threshold must come out as it went in.
    const FLTrafficThresholdStruct before = threshold();
    run({"Next", "I only use the network: I browse, read mail and download.", "Next", "By a modem that dials in",
         "Next", "Show me an alert at once", "Next", "Finish"});
    const FLSettings set = settings();
    EXPECT_EQ(set.firewallMode, FirewallMode::ClientOnly);
    EXPECT_EQ(set.synSensitivity, 9);
    EXPECT_FALSE(set.options.has(SettingsOption::Detection5));
    EXPECT_TRUE(set.options.has(SettingsOption::AlertDialog));
    EXPECT_FALSE(set.options.has(SettingsOption::AlertMail));
    EXPECT_EQ(threshold(), before);
}

TEST_F(Setup, AServerOnTheInternetIsWatchedMoreClosely)
{
    run({"Next", "It is a server: other computers connect to its services.", "Next",
         "Computers anywhere on the Internet", "Next", "By a modem that dials in", "Next",
         "Block the attacker for a while, without an alert", "Next", "Finish"});
    const FLSettings set = settings();
    EXPECT_EQ(set.firewallMode, FirewallMode::ServerOnly);
    EXPECT_EQ(set.synSensitivity, 6);
    EXPECT_TRUE(set.options.has(SettingsOption::Detection5));
    EXPECT_FALSE(set.options.has(SettingsOption::AlertDialog));
}

TEST_F(Setup, ACableQuotaAndAMailAddressAreStoredWhole)
{
    // The euro sign takes three bytes in UTF-8, so 127 of them make 381.
    const QString address(127, QChar(0x20AC)); // 381 bytes.
    run({}, [&](QDialog& window) {
        for (const char* title : {"Next", "I only use the network: I browse, read mail and download.", "Next",
                                  "By cable, DSL or fibre, always on", "Next"})
            clickButton(window, title);
        EXPECT_EQ(textOf(window, "IBthresholdValue_"), "200");
        click(window, "IBnotify_");
        type(window, "IBthresholdValue_", "500");
        choose(window, "IBthresholdUnit_", "GB");
        clickButton(window, "Next");
        clickButton(window, "Also send me an e-mail about it");
        clickButton(window, "Next");
        find<QLineEdit>(window, "IBmailAddress_").setText(address);
        type(window, "IBsmtpServer_", "smtp.example.net");
        clickButton(window, "Next");
        clickButton(window, "Finish");
    });
    EXPECT_EQ(threshold(), (FLTrafficThresholdStruct{FLTrafficThresholdStruct::Flag::Warn, 500 * gigabyte, 1}));
    const FLSettings set = settings();
    EXPECT_TRUE(set.options.has(SettingsOption::AlertMail));
    EXPECT_EQ(set.mailRecipients.toString(), address);
    // The same address serves as sender, but its field holds less: 255 / 3 = 85 whole characters.
    EXPECT_EQ(set.mailSender.toString(), QString(85, QChar(0x20AC))) << "cut to 255 bytes";
    EXPECT_EQ(set.smtpServer.toString(), "smtp.example.net");
}

TEST_F(Setup, APaneLeftBehindAndCancelChangeNothing)
{
    // This goes to the daemon after the fixture has fetched its records, so they are fetched again
    // for the assistant to show 3 GB.
    daemon.FLMPSetTrafficThresholdStruct({FLTrafficThresholdStruct::Flag::Warn, 3 * gigabyte, 0});
    standin.sync();
    records.fetchEverything();
    run({}, [&](QDialog& window) {
        for (const char* title : {"Next", "I only use the network: I browse, read mail and download.", "Next",
                                  "By cable, DSL or fibre, always on", "Next"})
            clickButton(window, title);
        EXPECT_EQ(textOf(window, "IBthresholdValue_"), "3");
        EXPECT_EQ(textOf(window, "IBthresholdUnit_"), "GB");
        click(window, "IBnotify_"); // Off, but on a pane that is left behind.
        clickButton(window, "Previous");
        // The new answer leads past the traffic pane, so the change made there must not be stored
        // on Finish.
        clickButton(window, "Through another computer or a router of my network");
        clickButton(window, "Next");
        clickButton(window, "Next");
        clickButton(window, "Finish");
    });
    EXPECT_EQ(threshold(), (FLTrafficThresholdStruct{FLTrafficThresholdStruct::Flag::Warn, 3 * gigabyte, 0}));

    // Read after the first run, which finished, so that only the cancelled run lies between the
    // two readings.
    const FLSettings before = settings();
    run({"Next", "It is a server: other computers connect to its services.", "Cancel"});
    EXPECT_EQ(settings(), before);
}

TEST_F(Setup, RunsOnceOnTheFirstStartAlsoWhenCancelled)
{
    const QString marker = systemPath(SUAMainController::firstRunMarker);
    // Cancel must write the marker too, or the assistant would come back at the next start.
    prompts.cancel("Setup Assistant");
    SUAMainController::runOnFirstStart(records);
    prompts.wait();
    EXPECT_EQ(contentOf(marker), "Configuration done");
    SUAMainController::runOnFirstStart(records); // A prompt now would fail the test.
}

} // namespace
} // namespace fenlock
