#include "kit/look/Pictures.h"
#include "menu-extra/FenlockMenuExtra.h"
#include "platform/Notifications.h"
#include "platform/PropertyList.h"

#include "support/panes/DaemonTest.h"
#include "support/ports/ScriptedPort.h"

namespace fenlock {
namespace {

using namespace test;

class StatusMenu : public DaemonTest {
protected:
    std::unique_ptr<FenlockMenuExtra> makeExtra(bool adminUser = true)
    {
        return std::make_unique<FenlockMenuExtra>(DaemonClient(), adminUser, resourceList("Menu"));
    }

    // Gives null if no action has the tag, which isBuilt() uses as its sign. Callers that use the
    // result directly wait for the built menu first.
    static QAction* item(FenlockMenuExtra& extra, int tag)
    {
        for (QAction* action : extra.menu()->actions()) {
            if (action->data() == tag)
                return action;
        }
        return nullptr;
    }

    static QStringList titles(FenlockMenuExtra& extra)
    {
        QStringList titles;
        for (const QAction* action : extra.menu()->actions())
            titles << (action->isSeparator() ? "-" : action->text());
        return titles;
    }

    // The tags come in menu order, so the ticked configuration precedes the ticked mode.
    static QList<int> ticked(FenlockMenuExtra& extra)
    {
        QList<int> tags;
        for (const QAction* action : extra.menu()->actions()) {
            if (action->isChecked())
                tags << action->data().toInt();
        }
        return tags;
    }

    // Compares the drawn pixels at size 16, so two icons count as equal if they look the same.
    static bool shows(FenlockMenuExtra& extra, const QString& icon)
    {
        return extra.statusItem().icon().pixmap(16).toImage() == picture(icon).pixmap(16).toImage();
    }

    // The item with tag 100, a mode, is absent while the menu shows just a message.
    static bool isBuilt(FenlockMenuExtra& extra) { return item(extra, 100) != nullptr; }

    static bool isWaiting(FenlockMenuExtra& extra)
    {
        return titles(extra) == QStringList{"Waiting for initialization..."};
    }

    FLSettings settings() const { return standin.get(&DaemonClient::FLMPGetSettings); }
};

TEST_F(StatusMenu, IsBuiltFromTheTemplateWithTheRecordsTicks)
{
    activateCopy("Office");
    auto extra = makeExtra();
    ASSERT_TRUE(waitUntil([&] { return isBuilt(*extra); }));

    EXPECT_EQ(titles(*extra).mid(1, 3), QStringList({"Office", "-", "No Restrictions"}));
    EXPECT_EQ(item(*extra, 200)->text(), titles(*extra).first());
    EXPECT_EQ(titles(*extra).last(), "Open Fenlock Monitor…");
    const int mode = int(settings().firewallMode);
    // Office is the second configuration, index 1, hence 200 + 1. The mode is read from the
    // daemon, so the test does not depend on its starting value.
    EXPECT_EQ(ticked(*extra).mid(0, 2), QList<int>({201, 100 + mode}));
    EXPECT_TRUE(shows(*extra, iconName(mode)));
    for (QAction* action : extra->menu()->actions())
        EXPECT_TRUE(action->isEnabled() || action->isSeparator()) << action->text().toStdString();
}

TEST_F(StatusMenu, AChosenModeReachesTheDaemonAndTheMainApplication)
{
    auto extra = makeExtra();
    ASSERT_TRUE(waitUntil([&] { return isBuilt(*extra); }));
    bool heard = false;
    observeDistributedNotification(frontEnd::notification, frontEnd::configurationChanged, extra.get(),
                                   [&] { heard = true; });

    item(*extra, 104)->trigger();
    EXPECT_EQ(settings().firewallMode, FirewallMode::ClientOnly);
    EXPECT_TRUE(waitUntil([&] { return heard; }));
    EXPECT_TRUE(shows(*extra, "FLMenuclient"));
    // The old tick has to go as well as the new one appear, so both are awaited together.
    EXPECT_TRUE(waitUntil([&] { return ticked(*extra).contains(104) && !ticked(*extra).contains(100); }));

    // Choosing it again sends nothing, and keeps its tick.
    heard = false;
    item(*extra, 104)->trigger();
    standin.sync();
    EXPECT_FALSE(heard);
    // Triggering a checkable action can clear its tick, so the menu has to keep or restore it when
    // the mode stays the same.
    EXPECT_TRUE(item(*extra, 104)->isChecked());
}

TEST_F(StatusMenu, SwitchesFollowTheOtherFrontEndAndSetBothBitsOfTheHttpFilter)
{
    auto extra = makeExtra();
    ASSERT_TRUE(waitUntil([&] { return isBuilt(*extra); }));

    FLSettings changed = settings();
    // Inverted instead of set, so that the wait below sees a real change whatever the starting
    // value was.
    changed.filterSwitches.set(FilterSwitch::Ads, !changed.filterSwitches.has(FilterSwitch::Ads));
    changed.surfSwitches.set(SurfSwitch::HideInformation, true);
    changed.surfSwitches.set(SurfSwitch::HideReferer, false);
    ASSERT_EQ(daemon.FLMPSetSettings(changed), PortStatus::Success);
    EXPECT_TRUE(
        waitUntil([&] { return item(*extra, 51)->isChecked() == changed.filterSwitches.has(FilterSwitch::Ads); }));
    // One of the two bits behind this item is set and the other is clear, which does not count as
    // on.
    EXPECT_FALSE(item(*extra, 53)->isChecked());

    item(*extra, 53)->trigger();
    // 0xC is 0x4 and 0x8 together. The unchanged filter switches checked next show that the menu
    // built on the other front end's settings and did not send back older ones.
    EXPECT_EQ(settings().surfSwitches.word & 0xC, 0xC);
    EXPECT_EQ(settings().filterSwitches, changed.filterSwitches);
    EXPECT_TRUE(item(*extra, 53)->isChecked());

    const bool filtering =
        standin.get(&DaemonClient::FLMPGetFilteredApplicationList).mode.has(FLFilteredApplicationList::Mode::On);
    // This switch is kept in the list of filtered applications and not in the settings, so it is
    // read from there.
    item(*extra, 47)->trigger();
    EXPECT_NE(standin.get(&DaemonClient::FLMPGetFilteredApplicationList).mode.has(FLFilteredApplicationList::Mode::On),
              filtering);
}

TEST_F(StatusMenu, AConfigurationIsSwitchedAndItsSettingsFetched)
{
    activateCopy("Office");
    auto extra = makeExtra();
    ASSERT_TRUE(waitUntil([&] { return isBuilt(*extra); }));

    item(*extra, 200)->trigger();
    EXPECT_EQ(standin.get(&DaemonClient::FLMPGetConfigurationManager).activeIndex, 0);
    EXPECT_TRUE(waitUntil([&] { return ticked(*extra).contains(200) && !ticked(*extra).contains(201); }));
    // The mode's tick must match the settings of the configuration now active, which the menu has
    // to fetch after the switch.
    EXPECT_TRUE(ticked(*extra).contains(100 + int(settings().firewallMode)));
}

TEST_F(StatusMenu, AFailedSendKeepsTheShownMode)
{
    auto extra = makeExtra();
    ASSERT_TRUE(waitUntil([&] { return isBuilt(*extra); }));
    const QList<int> before = ticked(*extra);
    const int mode = int(settings().firewallMode);

    standin.kill();
    // Picks a mode other than the current one, so that the choice would be visible if it were
    // wrongly shown: with mode 1 it takes 102, otherwise 101.
    item(*extra, mode == 1 ? 102 : 101)->trigger();
    item(*extra, 48)->trigger();
    EXPECT_EQ(ticked(*extra), before);
    EXPECT_TRUE(shows(*extra, iconName(mode)));
}

TEST_F(StatusMenu, WaitsForTheDaemonAndWaitsAgainWhenItGoes)
{
    standin.kill();
    auto extra = makeExtra();
    ASSERT_TRUE(waitUntil([&] { return isWaiting(*extra); }));
    EXPECT_TRUE(shows(*extra, "FLMenu"));

    standin.start();
    ASSERT_TRUE(waitUntil([&] { return isBuilt(*extra); }));
    EXPECT_FALSE(shows(*extra, "FLMenu"));

    standin.kill();
    // Makes the menu ask the daemon again. Nothing answers now, so it has to drop its items and
    // wait.
    postDistributedNotification(helperApp::notification, helperApp::configurationChanged);
    ASSERT_TRUE(waitUntil([&] { return isWaiting(*extra); }));
    EXPECT_TRUE(shows(*extra, "FLMenu"));
    standin.start();
    EXPECT_TRUE(waitUntil([&] { return isBuilt(*extra); }));
}

TEST_F(StatusMenu, StopsLookingAfterItsLastAttemptUntilAnEvent)
{
    standin.kill();
    FenlockMenuExtra extra(DaemonClient(), true, resourceList("Menu"), 2);
    ASSERT_TRUE(waitUntil([&] { return titles(extra) == QStringList{"Fenlock is not running"}; }));
    EXPECT_TRUE(shows(extra, "FLMenu"));

    standin.start();
    EXPECT_TRUE(waitUntil([&] { return isBuilt(extra); }));
}

TEST_F(StatusMenu, ARecordAnsweredWithoutContentIsAbsent)
{
    standin.kill();
    ScriptedPort firewall("Fenlock Daemon");
    for (const qint32 get : {0, 13, 42})
        firewall.answer(get, {});
    auto extra = makeExtra();
    ASSERT_TRUE(waitUntil([&] { return isBuilt(*extra); }));
    // Discards the requests made while the menu was being built, so that the final check sees just
    // those caused by the triggers.
    firewall.takeRequests();

    EXPECT_TRUE(ticked(*extra).isEmpty());
    EXPECT_TRUE(shows(*extra, "FLMenu"));
    // Without a record there is nothing to change, so choosing a mode or a switch may not send one
    // made up from defaults.
    for (const int tag : {100, 48, 47})
        item(*extra, tag)->trigger();
    EXPECT_TRUE(firewall.takeRequests().isEmpty());
}

TEST_F(StatusMenu, OthersThanAdministratorsOnlySeeTheState)
{
    auto extra = makeExtra(false);
    ASSERT_TRUE(waitUntil([&] { return isBuilt(*extra); }));
    const FLSettings before = settings();

    for (QAction* action : extra->menu()->actions()) {
        if (action->isSeparator())
            continue;
        const bool opens = action->text().startsWith("Open ");
        EXPECT_EQ(action->isEnabled(), opens) << action->text().toStdString();
        // Items that open a program stay enabled and are not triggered, since that would try to
        // start it. The disabled ones are triggered to show that the settings stay as they were.
        if (!opens)
            action->trigger();
    }
    EXPECT_EQ(settings(), before);
}

TEST_F(StatusMenu, SaysWhenItIsRemoved)
{
    auto extra = makeExtra();
    bool heard = false;
    observeDistributedNotification(frontEnd::notification, frontEnd::menuExtraRemoved, extra.get(),
                                   [&] { heard = true; });
    extra->willUnload();
    EXPECT_TRUE(waitUntil([&] { return heard; }));
}

} // namespace
} // namespace fenlock
