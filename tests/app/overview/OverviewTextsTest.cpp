/*
 * Checks the functions that turn settings, host counts and stored times into the texts and picture
 * names of the overview. They are called directly, without a page or a daemon; the times come from
 * UserDefaults.
 */
#include "app/overview/OverviewTexts.h"
#include "platform/Clock.h"
#include "platform/DateFormat.h"
#include "platform/UserDefaults.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

using enum SettingsOption;

TEST(OverviewTexts, NameTheAlertsInTheOrderDialogMailSound)
{
    // Covers all eight combinations of the three alert options. The last one adds TrojanFilter,
    // which is no way of alerting and must not change the text.
    const std::vector<std::pair<Bits<SettingsOption>, QString>> cases{
        {{}, "None"},
        {{AlertDialog}, "Dialog"},
        {{AlertMail}, "Mail"},
        {{AlertSound}, "Sound"},
        {{AlertDialog, AlertMail}, "Dialog & Mail"},
        {{AlertDialog, AlertSound}, "Dialog & Sound"},
        {{AlertMail, AlertSound}, "Mail & Sound"},
        {{AlertDialog, AlertMail, AlertSound, TrojanFilter}, "Dialog, Mail & Sound"},
    };
    for (const auto& [options, expected] : cases)
        EXPECT_EQ(alertListText(options), expected) << options.word;
}

TEST(OverviewTexts, ShowEachModeAndAnArrowOnlyWhereTheListHasOne)
{
    EXPECT_EQ(firewallModeText(FirewallMode::ClientOnly), "Client only");
    EXPECT_EQ(firewallModeText(FirewallMode::Customized), "Customized");
    EXPECT_EQ(firewallModeText(FirewallMode(9)), "Customized");

    // The mode is the index into this list. A stem that ends in a space gets a 1, as in "Custom
    // 1", while "Closed" is used as it is. The six stems have the indices 0 to 5, so mode 6 has no
    // picture.
    const QVariantList stems{"Open ", "Closed", "Local ", "In ", "Out ", "Custom "};
    EXPECT_EQ(arrowPictureName(stems, FirewallMode::NoNetwork), "Closed");
    EXPECT_EQ(arrowPictureName(stems, FirewallMode::Customized), "Custom 1");
    EXPECT_EQ(arrowPictureName(stems, FirewallMode(6)), "");
    EXPECT_EQ(arrowPictureName({}, FirewallMode::ClientOnly), "");
    EXPECT_EQ(macPictureName(FirewallMode::ClientLocalServer), "mac local");
    EXPECT_EQ(macPictureName(FirewallMode::Customized), "mac only");
}

TEST(OverviewTexts, CountHosts)
{
    EXPECT_EQ(hostCountText(0), "   No hosts");
    EXPECT_EQ(hostCountText(1), "1 host");
    EXPECT_EQ(hostCountText(12), "12 hosts");
}

TEST(OverviewTexts, TellTheLatestCleaningAndPurge)
{
    UserDefaults defaults;
    EXPECT_EQ(lastCleaningText(defaults), "No cleaning done");
    EXPECT_EQ(lastPurgeText(defaults), "No purge done");

    // Negative numbers do not count as times, so this history holds no cleaning. In the next one
    // the latest time of all categories wins: 7000 over 5000.
    defaults.setValue("Cleaning History", QVariantMap{{"Cache", QVariantMap{{"Firefox", -1}, {"All", -1}}}});
    EXPECT_EQ(lastCleaningText(defaults), "No cleaning done");
    defaults.setValue("Cleaning History", QVariantMap{{"Cache", QVariantMap{{"Firefox", 5000}, {"All", -2}}},
                                                      {"History", QVariantMap{{"Firefox", 7000}}}});
    EXPECT_EQ(lastCleaningTime(defaults), 7000);

    const qint64 fiveMinutesAgo = currentTime() - 300;
    // 0 does not count as a purge either, so the time under lastCookieFilesDelete is used.
    defaults.setValue("Last Firefox All cookies Deletion", 0);
    defaults.setValue("lastCookieFilesDelete", fiveMinutesAgo);
    EXPECT_EQ(lastPurgeText(defaults), "Last purge:  " + formatDate(fiveMinutesAgo, shortDateFormat(defaults)));
    defaults.setValue("Last Safari All cookies Deletion", 9000);
    defaults.setValue("Last Opera All cookies Deletion", 8000);
    // Once a browser has a time of its own, the latest of the browsers' times is taken, here 9000
    // over 8000, although lastCookieFilesDelete is far later.
    EXPECT_EQ(lastPurgeTime(defaults), 9000);
}

} // namespace
} // namespace fenlock
