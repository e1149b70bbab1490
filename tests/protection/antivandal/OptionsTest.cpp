#include "protection/antivandal/FLAlertController.h"
#include "protection/antivandal/FLOptionsController.h"
#include "protection/antivandal/options/SensitivityGeometry.h"

#include "support/panes/PaneTest.h"

#include <QSignalSpy>

namespace fenlock {
namespace {

using namespace test;

TEST(SensitivityGeometry, HasTenBarsOnAPitchOfTheWidth)
{
    const SensitivityGeometry geometry = SensitivityGeometry::forSize(120, 110);
    // 120 / 10 bars gives 12. A bar is 10 wide, which leaves a gap of 2; bar 10 starts at 9 * 12 =
    // 108, and heights grow by 10 a level.
    EXPECT_EQ(geometry.pitch(), 12);
    EXPECT_EQ(geometry.bar(1), QRect(0, 10, 10, 10));
    EXPECT_EQ(geometry.bar(10), QRect(108, 10, 10, 100));
    // x = 12 is the first point of the second bar. Points beyond either end are held to levels 1
    // and 10, as happens when a drag leaves the view.
    for (const auto& [x, level] : {std::pair(0, 1), {12, 2}, {500, 10}, {-5, 1}})
        EXPECT_EQ(geometry.levelAt(x), level) << x;
}

TEST(SensitivityView, SendsOnlyAChangedLevelOnRelease)
{
    FLSensitivityView view;
    view.setValue(3);
    showWindow(view);
    QSignalSpy sent(&view, &FLSensitivityView::clicked);
    // A point inside the bar of a level, for a pitch of 12: level 7 gives x = 6 * 12 + 4 = 76.
    const auto at = [](int level) { return QPoint((level - 1) * 12 + 4, 50); };
    QTest::mousePress(&view, Qt::LeftButton, {}, at(3));
    QTest::mouseMove(&view, at(7));
    // The drag passes 7 but ends where it began, so the release has nothing new to send.
    QTest::mouseMove(&view, at(3));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, at(3));
    EXPECT_EQ(sent.count(), 0);
    QTest::mouseClick(&view, Qt::LeftButton, {}, at(8));
    EXPECT_EQ(sent.count(), 1);
    EXPECT_EQ(view.value(), 8);
    // A disabled view must ignore the click and keep its 8.
    view.setEnabled(false);
    QTest::mouseClick(&view, Qt::LeftButton, {}, at(2));
    EXPECT_EQ(view.value(), 8);
}

using Options = PaneTest<FLOptionsController>;

TEST_F(Options, SwitchesAndSensitivitiesReachTheDaemonAndComeBackAfterASwitch)
{
    open();
    // The answer is declared ahead of the clicks, because the warning appears while one of them is
    // being handled.
    prompts.answer(text("Warning Options", "Antivandal"));
    click(view(), "IBmatrix_6");
    click(view(), "IBmatrix_0");
    // x = 76 lies in the seventh bar, hence the 7 expected below.
    QTest::mouseClick(&find(view(), "IBscanSensitivity_"), Qt::LeftButton, {}, QPoint(6 * 12 + 4, 50));
    FLSettings settings = standin.get(&DaemonClient::FLMPGetSettings);
    EXPECT_EQ(settings.options.has(SettingsOption::Detection6), true);
    EXPECT_TRUE(settings.options.has(SettingsOption::Detection0));
    EXPECT_EQ(settings.scanSensitivity, 7);

    activateCopy();
    settings.scanSensitivity = 2;
    // Goes to the daemon directly, past the pane, which still shows 7. Only reading the records
    // again and refreshing the pane can bring up the 2.
    daemon.FLMPSetSettings(settings);
    standin.sync();
    // Locked before the refresh, to show that new values still arrive while the controls stay
    // disabled.
    pane->setLocked(true);
    context.records.MPGetConfigurationManager();
    context.records.SwitchConfiguration();
    pane->initTabViewValues();
    EXPECT_EQ(find<FLSensitivityView>(view(), "IBscanSensitivity_").value(), 2);
    EXPECT_FALSE(find(view(), "IBmatrix_3").isEnabled());
    EXPECT_FALSE(find(view(), "IBresetCounter_").isEnabled());
}

TEST_F(Options, TheCounterStartsAtTheFirstLaunchAndCanBeReset)
{
    open();
    EXPECT_EQ(textOf(view(), "IBattackCountStart_"), "Fenlock's first start");
    // No attack has been recorded yet, so type and date show a dash.
    EXPECT_EQ(textOf(view(), "IBattackLastType_"), "-");
    EXPECT_EQ(textOf(view(), "IBattackLastDate_"), "-");
    prompts.answer("Do you really want to reset the attack counter?", "Reset");
    click(view(), "IBresetCounter_");
    EXPECT_NE(textOf(view(), "IBattackCountStart_"), "Fenlock's first start");
    standin.sync();
    // The reset has to reach the daemon as a start time, not just change the text in the pane.
    EXPECT_NE(standin.get(&DaemonClient::FLMPGetAttackRecord).countingSince, 0u);
}

using Alerts = PaneTest<FLAlertController>;

TEST_F(Alerts, TheReactionEnablesItsOptionsAndEveryFieldReachesTheDaemon)
{
    open();
    clickButton(view(), "Show an alert");
    EXPECT_TRUE(find(view(), "IBspeakCheck_").isEnabled());
    // The period belongs to the blocking reaction, so showing an alert must leave its menu
    // disabled.
    EXPECT_FALSE(find(view(), "IBstopPeriodMenu_").isEnabled());
    click(view(), "IBspeakCheck_");
    clickButton(view(), "Block the attacker for:");
    choose(view(), "IBstopPeriodMenu_", "Minutes");
    type(view(), "IBstopPeriodField_", "12");
    click(view(), "IBemailCheck_");
    // Two texts are longer than their fields. The sender is cut from 130 to 127 bytes; the server
    // name keeps 85 euro signs, 85 * 3 = 255 bytes, because one more would need 258.
    for (const auto& [field, typed] : {std::pair("IBsenderField_", QString(130, 's')),
                                       {"IBrecipientsField_", QString("a@example.com")},
                                       {"IBsmtpField_", QString(100, u'€')}}) {
        type(view(), field, typed);
        // Return finishes the editing, so that each text is sent before the next field is used.
        press(view(), "Return");
    }

    const FLSettings settings = standin.get(&DaemonClient::FLMPGetSettings);
    // The dialog is off at the end, while the speech option chosen before the change of reaction
    // is kept.
    EXPECT_FALSE(settings.options.has(SettingsOption::AlertDialog));
    EXPECT_TRUE(settings.options.has(SettingsOption::AlertSpeech));
    EXPECT_TRUE(settings.options.has(SettingsOption::AlertMail));
    EXPECT_EQ(settings.stopPeriodUnit, PeriodUnit::Minutes);
    EXPECT_EQ(settings.stopPeriodValue, 12);
    EXPECT_EQ(settings.mailSender.toString(), QString(127, 's'));
    EXPECT_EQ(settings.mailRecipients.toString(), "a@example.com");
    EXPECT_EQ(settings.smtpServer.toString(), QString(85, u'€'));
}

TEST_F(Alerts, ALockedPaneStaysDisabledAfterASwitch)
{
    open();
    // Mail is switched on first, since the sender field depends on it. That makes the last check
    // meaningful: unlocking must restore the field's own state.
    click(view(), "IBemailCheck_");
    pane->setLocked(true);
    switchConfiguration();
    for (const char* name : {"IBemailCheck_", "IBsenderField_", "IBsoundCheck_", "IBstopPeriodMenu_", "IBadminCheck_"})
        EXPECT_FALSE(find(view(), name).isEnabled()) << name;
    pane->setLocked(false);
    EXPECT_TRUE(find(view(), "IBsenderField_").isEnabled());
}

} // namespace
} // namespace fenlock
