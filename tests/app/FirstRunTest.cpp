/*
 * Tests what the first start sets up and how the overview reflects it, along with the effect of
 * the lock on windows and menus and a change made by a second client of the daemon. Answers to
 * dialogs are registered before the step that opens them.
 */
#include "app/AppTest.h"

#include <QFile>

namespace fenlock {
namespace {

using namespace test;
using Shell = AppTest;

QString overviewText(MainWindow& window, const char* label)
{
    return textOf(*window.IBbackRectangle_->currentWidget(), label);
}

TEST_F(Shell, TheFirstStartAsksHowTheComputerIsUsedOnceAndTheOverviewTells)
{
    // The fixture has put this marker in place; without it the start counts as the first.
    QFile::remove(systemPath(firstRunMarker));
    prompts.handle("Setup Assistant", [](QDialog& window) {
        for (const char* title : {"Next", "I only use the network: I browse, read mail and download.", "Next",
                                  "By a modem that dials in", "Next", "Next", "Finish"})
            clickButton(window, title);
    });
    launch();
    prompts.wait();
    EXPECT_TRUE(window().IBoverviewButton_->isChecked());
    // The answer about only using the network leads to this mode.
    EXPECT_EQ(overviewText(window(), "IBfirewallState_"), "Client only");

    launch(); // No assistant now, which would be a prompt that nobody expects.
    EXPECT_EQ(overviewText(window(), "IBfirewallState_"), "Client only");
}

TEST_F(Shell, OffersConfigurationsPreferencesAndTheAboutBoxAndLockingClosesThePreferences)
{
    launch();
    prompts.handle("Configurations", [](QDialog& dialog) { clickButton(dialog, "Done"); });
    chooseFromMenu("Configurations…");
    prompts.wait();
    prompts.handle("About Fenlock Q3", [](QDialog& about) { clickButton(about, "Close"); });
    chooseFromMenu("About Fenlock Q3");
    prompts.wait();

    chooseFromMenu("Preferences…");
    QWidget* preferences = findWindow("Fenlock Preferences");
    ASSERT_TRUE(preferences);
    chooseFromMenu("Lock Interface");
    // The window was open before the lock, so the lock itself has to close it; disabling the
    // command would not.
    EXPECT_FALSE(preferences->isVisible());
    EXPECT_FALSE(command("Preferences…").isEnabled());
    EXPECT_FALSE(command("Configurations…").isEnabled());
}

TEST_F(Shell, TheOverviewFollowsASwitchByAnotherClient)
{
    launch();
    DaemonClient statusMenu;
    statusMenu.FLMPSetSender(codes::companion);
    // The full settings are read and sent back with one field changed, so that the mode is the
    // only difference.
    FLSettings settings = standin.get(&DaemonClient::FLMPGetSettings);
    settings.firewallMode = FirewallMode::NoNetwork;
    statusMenu.FLMPSetSettings(settings);
    EXPECT_TRUE(waitUntil([&] { return overviewText(window(), "IBfirewallState_") == "No network"; }));
}

} // namespace
} // namespace fenlock
