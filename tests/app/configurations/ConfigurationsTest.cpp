#include "app/configurations/ConfigurationNames.h"
#include "app/configurations/FLConfigurationController.h"

#include "platform/Notifications.h"
#include "support/panes/DaemonTest.h"
#include "support/widgets/Lists.h"

namespace fenlock {
namespace {

using namespace test;

TEST(ConfigurationNames, AreComparedAsTheDaemonGetsThem)
{
    // In UTF-8 "é" takes two bytes, so this name has 254 + 2 = 256. A cut at 255 would split the
    // "é", which leaves 254 letters. The candidate with "éé" has 258 bytes and ends as the same
    // 254 letters, so it is no new name.
    const FLConfigurationManager list{.names = {"Office", QString(254, 'a') + "é"}};
    EXPECT_FALSE(isNewConfigurationName(list, ""));
    EXPECT_FALSE(isNewConfigurationName(list, "Office"));
    // Names are compared with regard to case, so "office" may stand beside "Office".
    EXPECT_TRUE(isNewConfigurationName(list, "office"));
    // Cut to 255 bytes, at a character's boundary, this is the second name.
    EXPECT_FALSE(isNewConfigurationName(list, QString(254, 'a') + "éé"));

    EXPECT_EQ(duplicateProposal("Office", " Copy"), "Office Copy");
    // A proposal holds 127 characters at most: 125 + 5 is cut to 127, which leaves " C" of the
    // suffix. In the next case only half of the emoji's surrogate pair would fit after 126
    // letters, so it is dropped whole.
    EXPECT_EQ(duplicateProposal(QString(125, 'n'), " Copy"), QString(125, 'n') + " C");
    EXPECT_EQ(duplicateProposal(QString(126, 'n') + "😀", ""), QString(126, 'n')) << "no half of a character";
}

class Configurations : public DaemonTest {
protected:
    Configurations()
    {
        // Member initialisers run before this body, so the controller already exists when the
        // cache is filled. That is early enough, as the tests open the dialog later.
        records.fetchEverything();
        // As the application does, before the dialog hears of it.
        observeDistributedNotification(frontEnd::notification, frontEnd::configurationChanged, &records, [this] {
            records.MPGetConfigurationManager();
            records.SwitchConfiguration();
        });
    }

    QStringList names() const
    {
        QStringList names;
        for (const ConfigurationName& name : standin.get(&DaemonClient::FLMPGetConfigurationManager).names)
            names << name.toString();
        return names;
    }

    /// Runs the dialog, which `drive` must close.
    void run(std::function<void(QDialog&)> drive)
    {
        // The handler has to be in place before the panel opens. The wait keeps the caller's
        // locals, which the scripts capture by reference, alive until the script is done.
        prompts.handle("Configurations", std::move(drive));
        controller.showConfigurationEditorPanelWithParent(nullptr);
        prompts.wait();
    }

    // Only queues the answer: the caller then clicks the button that opens the sheet and calls
    // prompts.wait(). With accepted false the name must turn OK off, and the sheet is left by
    // Cancel.
    void nameInSheet(const QString& title, const QString& name, bool accepted = true)
    {
        // Captures by copy, because nameInSheet() returns before the sheet opens.
        prompts.handle(title, [=](QDialog& sheet) {
            type(sheet, "IBname_", name);
            EXPECT_EQ(find<QPushButton>(sheet, "IBok_").isEnabled(), accepted);
            clickButton(sheet, accepted ? "OK" : "Cancel");
        });
    }

    RecordCache records;
    // Counts the controller's callback. Duplicating, renaming and closing leave it at 0; making
    // another configuration active raises it to 1.
    int tabsInitialized = 0;
    FLConfigurationController controller{records, [this] { ++tabsInitialized; }};
    // The name that was active at the start. It is not updated, so it no longer names row 0 once a
    // test has renamed that configuration.
    const QString active = standin.get(&DaemonClient::FLMPGetActiveConfiguratioName).toString();
};

TEST_F(Configurations, DuplicatesUnderANewNameAndSelectsTheCopy)
{
    run([&](QDialog& dialog) {
        auto& table = find<FLTableView>(dialog, "IBarray_");
        // There is one configuration at first, the active one: it can be renamed, but neither
        // removed nor made active again.
        EXPECT_EQ(table.selectedRows(), QList<int>{0});
        EXPECT_EQ(textOf(dialog, "IBname_"), active);
        EXPECT_TRUE(find<QPushButton>(dialog, "IBrename_").isEnabled());
        EXPECT_FALSE(find<QPushButton>(dialog, "IBremove_").isEnabled());
        EXPECT_FALSE(find<QPushButton>(dialog, "IBselect_").isEnabled());

        prompts.handle("Duplicate Configuration", [&](QDialog& sheet) {
            EXPECT_EQ(textOf(sheet, "IBname_"), active + " Copy");
            // The name of the copied configuration is taken, so OK goes off; the free name typed
            // next turns it on again.
            type(sheet, "IBname_", active);
            EXPECT_FALSE(find<QPushButton>(sheet, "IBok_").isEnabled());
            type(sheet, "IBname_", "Travel");
            clickButton(sheet, "OK");
        });
        click(dialog, "IBduplicate_");
        prompts.wait();
        EXPECT_EQ(columnTexts(table, "name"), QStringList({active, "Travel"}));
        EXPECT_EQ(table.selectedRows(), QList<int>{1});
        EXPECT_TRUE(find<QPushButton>(dialog, "IBselect_").isEnabled());
        clickButton(dialog, "Done");
    });
    EXPECT_EQ(names(), QStringList({active, "Travel"}));
    // The copy is selected in the table but not made active, so the tabs need no new values.
    EXPECT_EQ(tabsInitialized, 0);
}

TEST_F(Configurations, RenamesAndMakesActive)
{
    // Leaves the daemon with two configurations and "Travel" active. The next two lines make row 0
    // active again and bring the cache up to date before the dialog opens.
    activateCopy("Travel");
    daemon.FLMPSetActiveConfigurationName(active);
    records.fetchEverything();
    run([&](QDialog& dialog) {
        auto& table = find<FLTableView>(dialog, "IBarray_");
        selectRows(table, {0});
        nameInSheet("Rename Configuration", "Home");
        click(dialog, "IBrename_");
        prompts.wait();
        EXPECT_EQ(textOf(dialog, "IBname_"), "Home") << "the active one was renamed";
        EXPECT_EQ(columnTexts(table, "name"), QStringList({"Home", "Travel"}));
        EXPECT_EQ(table.selectedRows(), QList<int>{0}) << "the renamed row stays selected";
        EXPECT_TRUE(find<QPushButton>(dialog, "IBduplicate_").isEnabled());

        selectRows(table, {1});
        // "Home" now belongs to row 0, so row 1 may not take it and stays "Travel".
        nameInSheet("Rename Configuration", "Home", false);
        click(dialog, "IBrename_");
        prompts.wait();
        // Making a configuration active also closes the dialog, so the script ends without Done.
        click(dialog, "IBselect_");
    });
    EXPECT_EQ(names(), QStringList({"Home", "Travel"}));
    EXPECT_EQ(standin.get(&DaemonClient::FLMPGetActiveConfiguratioName).toString(), "Travel");
    EXPECT_EQ(records.gConfigurationManager->activeIndex, 1);
    EXPECT_EQ(tabsInitialized, 1);
}

TEST_F(Configurations, CtrlWClosesTheDialogAsDoneDoes)
{
    activateCopy("Travel");
    daemon.FLMPSetActiveConfigurationName(active);
    records.fetchEverything();
    run([&](QDialog& dialog) {
        // Selects the row that is not active, so that a Ctrl+W that switched to the selection
        // would be noticed below.
        selectRows(find<FLTableView>(dialog, "IBarray_"), {1});
        press(dialog, "Ctrl+W");
    });
    EXPECT_EQ(standin.get(&DaemonClient::FLMPGetActiveConfiguratioName).toString(), active);
    EXPECT_EQ(tabsInitialized, 0);
}

// The records that the tabs show are those of the configuration that the daemon holds active.
TEST_F(Configurations, WhatTheDaemonDidNotTakeIsNotShown)
{
    activateCopy("Travel");
    daemon.FLMPSetActiveConfigurationName(active);
    records.fetchEverything();
    run([&](QDialog& dialog) {
        auto& table = find<FLTableView>(dialog, "IBarray_");
        // The dialog has its list by now, so the sheets still open and accept names, but the
        // rename, the copy and the switch below reach no daemon.
        standin.kill();
        selectRows(table, {1});
        nameInSheet("Rename Configuration", "Home");
        click(dialog, "IBrename_");
        prompts.wait();
        EXPECT_EQ(columnTexts(table, "name"), QStringList({active, "Travel"}));

        selectRows(table, {0});
        nameInSheet("Duplicate Configuration", "Spare");
        click(dialog, "IBduplicate_");
        prompts.wait();
        EXPECT_EQ(columnTexts(table, "name"), QStringList({active, "Travel"}));
        EXPECT_EQ(table.selectedRows(), QList<int>{0}) << "no copy was made, so the copied row stays selected";

        selectRows(table, {1});
        // The dialog closes even though the switch fails; the cache must keep index 0 and the
        // callback must not run.
        click(dialog, "IBselect_");
    });
    EXPECT_EQ(records.gActiveConfigurationName->toString(), active);
    EXPECT_EQ(records.gConfigurationManager->activeIndex, 0);
    EXPECT_EQ(tabsInitialized, 0);

    standin.start();
    // The same controller opens the dialog once more, and nothing of the failed attempts may be
    // left in it.
    run([&](QDialog& dialog) {
        EXPECT_EQ(textOf(dialog, "IBname_"), active);
        EXPECT_EQ(find<FLTableView>(dialog, "IBarray_").selectedRows(), QList<int>{0});
        clickButton(dialog, "Done");
    });
}

TEST_F(Configurations, ARemovalAsksAndSparesWhatBecameActiveMeanwhile)
{
    // After both copies "Home" is the active one, so rows 0 and 1 can be removed.
    activateCopy("Travel");
    activateCopy("Home");
    records.fetchEverything();
    run([&](QDialog& dialog) {
        auto& table = find<FLTableView>(dialog, "IBarray_");
        selectRows(table, {1});
        prompts.answer("Remove the configuration \"Travel\"?", "Delete");
        click(dialog, "IBremove_");
        prompts.wait();
        EXPECT_EQ(columnTexts(table, "name"), QStringList({active, "Home"}));
        EXPECT_EQ(table.selectedRows(), QList<int>{});

        selectRows(table, {0});
        // Keeps the question open, so that the daemon's state can change between the question and
        // its answer.
        prompts.leaveOpen("Remove the configuration \"" + active + "\"?");
        click(dialog, "IBremove_");
        QDialog& question = prompts.opened("Remove the configuration \"" + active + "\"?");
        daemon.FLMPSetActiveConfigurationName(active); // Another client switches meanwhile.
        // The change arrives as a notification, so it needs a wait.
        EXPECT_TRUE(waitUntil([&] { return textOf(dialog, "IBname_") == active; }));
        EXPECT_FALSE(find<QPushButton>(dialog, "IBselect_").isEnabled());
        // The row in question has become the active one, so the confirmed removal must not happen:
        // names() still lists it.
        clickButton(question, "Delete");
        clickButton(dialog, "Done");
    });
    EXPECT_EQ(names(), QStringList({active, "Home"}));
}

TEST(ConfigurationsNeverRead, TheListSaysSoUntilItHasBeenRead)
{
    // Does without the fixture, whose constructor fetches while the daemon answers; here the first
    // fetch must fail.
    Standin standin;
    Prompts prompts;
    standin.kill();
    RecordCache records;
    records.fetchEverything();
    FLConfigurationController controller(records, [] {});
    const auto run = [&](bool read) {
        prompts.handle("Configurations", [&](QDialog& dialog) {
            EXPECT_EQ(find<FLTableView>(dialog, "IBarray_").unavailableHint(),
                      read ? QString() : "This list could not be read from the firewall daemon.");
            for (const char* button : {"IBrename_", "IBduplicate_"})
                EXPECT_EQ(find<QPushButton>(dialog, button).isEnabled(), read) << button;
            clickButton(dialog, "Done");
        });
        controller.showConfigurationEditorPanelWithParent(nullptr);
        prompts.wait();
    };
    run(false);

    standin.start();
    records.fetchEverything();
    // The controller is the same as in the first run, so the hint must follow the cache at each
    // opening.
    run(true);
}

} // namespace
} // namespace fenlock
