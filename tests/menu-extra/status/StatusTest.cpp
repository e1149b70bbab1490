/*
 * Checks the parts behind the status menu without building it: how a template becomes menu lines,
 * how records become ticks and an icon, how a switch changes the settings, and which application
 * is opened. The first three compare plain values. The last writes desktop entries into the test's
 * home directory and uses fake programs that record their arguments, so each result shows which
 * entry was chosen.
 */
#include "menu-extra/status/MainApplications.h"
#include "menu-extra/status/MenuTemplate.h"
#include "menu-extra/status/StatusRecords.h"

#include "support/FakeProgram.h"
#include "support/Testing.h"
#include "support/ports/ScriptedPort.h"

namespace fenlock {
namespace {

using namespace test;

QVariantMap entry(std::initializer_list<std::pair<QString, QVariant>> values)
{
    QVariantMap map;
    for (const auto& [key, value] : values)
        map.insert(key, value);
    return map;
}

TEST(MenuTemplate, GivesSeparatorsItemsAndOneItemForEachConfiguration)
{
    // The seven entries also give seven lines, but not one each. The entry without a title and the
    // one with the unknown placeholder give none, while each configuration placeholder gives two,
    // tagged 200 and 201. A placeholder's own action replaces the default one. A missing type
    // means an ordinary item, and a separator ignores its title.
    const QVariantList menuTemplate{
        entry({{"Type", 2}, {"Title", "Ignored"}}),
        entry({{"Action", "openFenlock:"}}),
        entry({{"Type", 3}, {"Title", "$OTHERS"}}),
        entry({{"Type", 3}, {"Title", "$CONFIGURATIONS"}}),
        entry({{"Type", 3}, {"Title", "$CONFIGURATIONS"}, {"Action", "chosen:"}}),
        entry({{"Title", "Client Only"}, {"Action", "switchFLFirewallMode:"}, {"Tag", 104}}),
        entry({{"Type", 1}, {"Title", "Plain"}}),
    };
    EXPECT_EQ(menuLines(menuTemplate, {"Home", "Office"}), QList<MenuLine>({
                                                               {.isSeparator = true},
                                                               {false, "Home", "switchFLConfiguration:", 200},
                                                               {false, "Office", "switchFLConfiguration:", 201},
                                                               {false, "Home", "chosen:", 200},
                                                               {false, "Office", "chosen:", 201},
                                                               {false, "Client Only", "switchFLFirewallMode:", 104},
                                                               {false, "Plain", "", {}},
                                                           }));
}

TEST(StatusRecords, TicksAndTheIconComeFromTheRecords)
{
    StatusRecords records;
    EXPECT_TRUE(tickedTags(records).isEmpty());
    EXPECT_EQ(iconName(iconIndex(records)), "FLMenu");

    records.configurationManager = FLConfigurationManager{.activeIndex = 1, .names = {"A", "B", "C"}};
    records.applicationList = FLFilteredApplicationList{};
    records.applicationList->mode.set(FLFilteredApplicationList::Mode::On);
    records.settings = FLSettings{.firewallMode = FirewallMode::ServerOnly};
    records.settings->surfSwitches.set(SurfSwitch::HideInformation);
    records.settings->filterSwitches.set(FilterSwitch::Ads);
    // 201 is 200 plus the active index 1, and 103 is 100 plus the mode. Tag 53 is missing because
    // just one of its two bits is set.
    EXPECT_EQ(tickedTags(records), QSet<int>({201, 103, 47, 51}));
    EXPECT_EQ(iconName(iconIndex(records)), "FLMenuserver");

    // Not a known mode, so it gets neither a tick nor an icon of its own. The other ticks do not
    // depend on it and stay.
    records.settings->firewallMode = FirewallMode(6);
    EXPECT_EQ(tickedTags(records), QSet<int>({201, 47, 51}));
    EXPECT_EQ(iconIndex(records), noSettingsIcon);
}

TEST(StatusRecords, EachSwitchSetsItsBits)
{
    const FLSettings none{};
    EXPECT_EQ(withSettingsSwitch(none, 48, true)->options.word, 0x2000u);
    EXPECT_EQ(withSettingsSwitch(none, 50, true)->filterSwitches.word, 0x1);
    EXPECT_EQ(withSettingsSwitch(none, 51, true)->filterSwitches.word, 0x4);
    EXPECT_EQ(withSettingsSwitch(none, 52, true)->surfSwitches.word, 0x1);
    EXPECT_EQ(withSettingsSwitch(none, 53, true)->surfSwitches.word, 0xC);

    FLSettings all{};
    all.surfSwitches.word = 0xF;
    // Switching off clears both bits and leaves the rest: 0xF without 0xC is 0x3.
    EXPECT_EQ(withSettingsSwitch(all, 53, false)->surfSwitches.word, 0x3);
    // Tag 47 does not belong to the settings, so there is no changed copy to return.
    EXPECT_FALSE(withSettingsSwitch(all, 47, true));
}

class MainApplications : public testing::Test {
protected:
    // Writing the same file name again replaces the entry, which lets a test change the build of
    // an installed application.
    static void install(const QString& file, const QByteArray& name, const QByteArray& program,
                        const QByteArray& more = {})
    {
        putFile(homePath(".local/share/applications/" + file + ".desktop"),
                "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + program + "\n" + more);
    }

    FakeProgram current_{"fenlock-current"};
    FakeProgram named_{"fenlock-named"};
};

TEST_F(MainApplications, OnlyABuildOfThisGenerationIsOpenedByItsIdentifier)
{
    // This entry has the right identifier, but its build is passed over and the one found by name
    // is started. Once it is rewritten with build 412, it comes first. The directory given to
    // openFenlock() holds no program, so that fallback cannot answer instead.
    install("com.tolvane.Fenlock", "Fenlock", "fenlock-current --found", "X-FLBuildVersion=3120\n");
    install("fenlock-q3", "Fenlock Q3", "fenlock-named --by-name");
    ASSERT_TRUE(openFenlock("/nowhere"));
    EXPECT_EQ(named_.firstCall(), QStringList{"--by-name"});

    install("com.tolvane.Fenlock", "Fenlock", "fenlock-current --found", "X-FLBuildVersion=412\n");
    ASSERT_TRUE(openFenlock("/nowhere"));
    EXPECT_EQ(current_.firstCall(), QStringList{"--found"});
}

TEST_F(MainApplications, ARunningOneIsOnlyBroughtToTheFront)
{
    install("fenlock-q3", "Fenlock Q3", "fenlock-named --by-name");
    // The port bears the name of the desktop entry, which is how the running application is found.
    // It is sent one message, and no second process may start.
    ScriptedPort running("Fenlock Q3");
    ASSERT_TRUE(openFenlock("/nowhere"));
    EXPECT_EQ(running.takeRequests(), QList<QByteArray>{"show"});
    EXPECT_TRUE(named_.calls().isEmpty());
}

TEST_F(MainApplications, WithoutAnEntryTheProgramBesideIsStarted)
{
    // Fails as long as neither an entry nor a program is there. The fake program created next is
    // found in the given directory and started without arguments.
    EXPECT_FALSE(openFenlock(homePath(".local/bin")));
    const FakeProgram beside("fenlock");
    EXPECT_TRUE(openFenlock(homePath(".local/bin")));
    EXPECT_EQ(beside.firstCall(), QStringList());

    // The monitor is found by the name in its entry, so this fails until one is installed.
    EXPECT_FALSE(openFenlockMonitor());
    install("monitor", "Fenlock Monitor", "fenlock-named --monitor");
    EXPECT_TRUE(openFenlockMonitor());
    EXPECT_EQ(named_.firstCall(), QStringList{"--monitor"});
}

} // namespace
} // namespace fenlock
