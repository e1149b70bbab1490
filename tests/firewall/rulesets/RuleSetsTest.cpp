/*
 * Checks how ready-made rule sets are read, verified and added to the custom firewall. The pane
 * tests store rules in the daemon with start(), register a handler for the Add Rule Sets panel,
 * click the button that opens it, and compare what the daemon then holds. One test gives a set
 * editor a damaged list of its own, and the last calls the functions beneath the panel directly,
 * where the limits on names, indices and room are easier to reach.
 */
#include "firewall/rulesets/sets/RuleSets.h"
#include "firewall/rules/RulesPaneTest.h"

namespace fenlock {
namespace {

using namespace test;
using RuleSets = RulesPaneTest;

/// The sets of the list, by title.
int rowOfSet(const FLSetEditorController& editor, const QString& title)
{
    // The cast is needed to reach panel() through a const editor. An unlisted title gives -1,
    // which the first test rules out before it selects by row.
    auto& sets = find<FLTableView>(const_cast<FLSetEditorController&>(editor).panel(), "IBarray_");
    return int(columnTexts(sets, "Set").indexOf(title));
}

TEST_F(RuleSets, AddInsertsTheChosenSetsAfterTheSelectionCountedAndSent)
{
    start({rule("A"), rule("B"), rule("C")});
    // Read after start(), which has already counted A, B and C, so that the comparison at the end
    // sees the added rules alone.
    const FLNAndSWarehouse before = storedWarehouse();
    const int webSet = rowOfSet(pane->setEditor(), "Browse the web");
    const int mailSet = rowOfSet(pane->setEditor(), "Send and read mail");
    ASSERT_GE(webSet, 0);
    ASSERT_GE(mailSet, 0);
    clickCell(table(), 0);
    prompts.handle("Add Rule Sets", [&](QDialog& panel) {
        EXPECT_EQ(find<RadioGroup>(panel, "IBstatus_").selectedTag(), 0);
        EXPECT_EQ(find<PictureLabel>(panel, "IBstatusImage_").pictureName(), "Go 40px");
        auto& sets = find<FLTableView>(panel, "IBarray_");
        EXPECT_EQ(sets.numberOfSelectedRows(), 0);
        EXPECT_GE(rowCount(sets), 12);
        // The mail set is named first on purpose: the order of choosing must not reach the rule
        // list.
        selectRows(sets, {mailSet, webSet});
        click(*find<RadioGroup>(panel, "IBstatus_").cellWithTag(1));
        EXPECT_EQ(find<PictureLabel>(panel, "IBstatusImage_").pictureName(), "Stop 40px");
        clickButton(panel, "Add");
    });
    click(view(), "IBaddSet_");
    prompts.wait();

    // The sets in the order of the list, whichever was chosen first; every rule denies.
    const QStringList added{"Web", "Name look-ups (DNS)", "Sending mail", "Reading mail"};
    // Each of the two sets brings two rules. If the mail set is listed first, its pair, from
    // position 2 of `added`, comes before the web pair. Row 0 was selected, so the four land
    // between A and B.
    EXPECT_EQ(storedNames(), QStringList({"A"}) + (webSet < mailSet ? added : added.mid(2) + added.mid(0, 2)) +
                                 QStringList({"B", "C"}));
    const FLFirewall firewall = stored();
    for (int row = 1; row <= 4; ++row) {
        EXPECT_FALSE(firewall.rules[row].flags.has(RuleFlag::Allow));
        EXPECT_TRUE(firewall.rules[row].flags.has(RuleFlag::Active));
        EXPECT_TRUE(firewall.rules[row].flags.has(RuleFlag::NetworkIsDestination));
        EXPECT_EQ(firewall.rules[row].interface, 0);
    }
    const FLNAndSWarehouse after = storedWarehouse();
    // All four added rules name the Any network, hence 4 more uses, while one of them uses the Web
    // service and one the DNS service.
    EXPECT_EQ(after.networks[anyNetwork].useCount, before.networks[anyNetwork].useCount + 4);
    EXPECT_EQ(after.services[web].useCount, before.services[web].useCount + 1);
    EXPECT_EQ(after.services[PredefinedService::Dns].useCount, before.services[PredefinedService::Dns].useCount + 1);
    EXPECT_EQ(shownNames(), storedNames());
}

TEST_F(RuleSets, ASetWithANameInUseIsRefusedAndThePanelStaysOpen)
{
    start({rule("Network time")});
    const int clock = rowOfSet(pane->setEditor(), "Set the clock from the network");
    prompts.handle("Add Rule Sets", [&](QDialog& panel) {
        selectRows(find<FLTableView>(panel, "IBarray_"), {clock});
        // The answer must be ready before Add is clicked, since the alert comes up while the panel
        // is still open. The wait() after the click lets the alert finish before its text is read.
        prompts.answer("This set can't be added.");
        clickButton(panel, "Add");
        prompts.wait();
        EXPECT_EQ(prompts.lastAlert().message, "At least one rule of this set is already in use.");
        EXPECT_TRUE(panel.isVisible());
        clickButton(panel, "Cancel");
    });
    click(view(), "IBaddSet_");
    prompts.wait();
    EXPECT_EQ(storedNames(), QStringList({"Network time"}));

    // With nothing chosen, Add adds nothing and still sends.
    prompts.handle("Add Rule Sets", [](QDialog& panel) { clickButton(panel, "Add"); });
    click(view(), "IBaddSet_");
    prompts.wait();
    EXPECT_EQ(storedNames(), QStringList({"Network time"}));
}

TEST_F(RuleSets, ADamagedSetIsLoggedAndAddsNothingWithoutAQuestion)
{
    start({rule("A")});
    // The set's one rule has a name and a single number, where a whole rule has a name, flags, a
    // network and a service.
    FLSetEditorController editor(context.records, QVariantList{QVariantList{"Broken", QVariantList{"One", 3}}});
    prompts.handle("Add Rule Sets", [](QDialog& panel) {
        selectRows(find<FLTableView>(panel, "IBarray_"), {0});
        clickButton(panel, "Add"); // An unexpected sheet would fail the test.
    });
    // The capture has to exist before the panel runs, or the message about the damaged rule would
    // be missed.
    const LogCapture log;
    EXPECT_FALSE(editor.showSetEditorPanelWithParent(&view(), 1, [] { return true; }))
        << "nothing changed, so the rule list sends nothing";
    EXPECT_TRUE(log.contains("Rule 1 of the set \"Broken\""));
    EXPECT_EQ(context.records.gFirewall->rules.count(), 1);

    prompts.handle("Add Rule Sets", [](QDialog& panel) { clickButton(panel, "Add"); });
    EXPECT_TRUE(editor.showSetEditorPanelWithParent(&view(), 1, [] { return true; }))
        << "an Add with no set chosen is sent, whatever the panel's last opening found";
}

TEST_F(RuleSets, ASwitchWhileThePanelIsOpenAddsNothingToTheNewConfiguration)
{
    start({rule("A")});
    const int webSet = rowOfSet(pane->setEditor(), "Browse the web");
    // Both ways of closing the panel must lead to the same alert and leave A alone in the list.
    for (const char* button : {"Add", "Cancel"}) {
        SCOPED_TRACE(button);
        prompts.handle("Add Rule Sets", [&](QDialog& panel) {
            selectRows(find<FLTableView>(panel, "IBarray_"), {webSet});
            // The button's name makes the configuration's name differ in each round, so the second
            // round is a real switch too.
            switchConfiguration(QString("Copy ") + button);
            clickButton(panel, button);
        });
        prompts.answer("The active configuration was switched during the edition.");
        click(view(), "IBaddSet_");
        prompts.wait();
        EXPECT_EQ(storedNames(), QStringList({"A"}));
        EXPECT_EQ(shownNames(), QStringList({"A"}));
    }
}

TEST_F(RuleSets, OnlyInCustomModeAndUnlocked)
{
    start({}, FirewallMode::ClientOnly);
    // With || under EXPECT_FALSE both buttons must be disabled; the && below asks for both to be
    // enabled.
    EXPECT_FALSE(isEnabled("IBaddSet_") || isEnabled("IBassistant_"));
    // Choosing the mode with tag 5 in the open pane is enough to enable the buttons, without
    // opening it again.
    click(*find<RadioGroup>(view(), "IBmatrix_").cellWithTag(5));
    EXPECT_TRUE(isEnabled("IBaddSet_") && isEnabled("IBassistant_"));
    pane->setLocked(true);
    EXPECT_FALSE(isEnabled("IBaddSet_") || isEnabled("IBassistant_"));
}

TEST(RuleSetList, DamagedEntriesAndMissingObjectsKeepTheirSetOut)
{
    const QString longName = QString("é").repeated(70); // 140 bytes
    // A rule is a name, flags, a network index and a service index. Six entries give four sets:
    // the one without a title and the one that is no list are dropped, while sets with faulty
    // rules are kept and reported later.
    const QVariantList list{
        QVariantList{"Good", QVariantList{"One", 0x03, 3, 4}, QVariantList{longName, 0x0B, 1, 0}},
        QVariantList{"Short", QVariantList{"One", 3}},
        QVariantList{"Text flags", QVariantList{"One", "3", 3, 4}},
        QVariantList{"Missing", QVariantList{"One", 3, 99, 4}},
        QVariantList{42},
        "not a set",
    };
    const std::vector<RuleSet> sets = readRuleSets(list);
    ASSERT_EQ(sets.size(), 4u);
    FLNAndSWarehouse warehouse;
    // Five of each give the indices 0 to 4, so that "Good" finds its objects and network 99 does
    // not exist.
    for (int index = 0; index < 5; ++index) {
        warehouse.networks.add({});
        warehouse.services.add({});
    }
    for (const auto& [set, faulty] : {std::pair{0, false}, {1, true}, {2, true}, {3, true}}) {
        SCOPED_TRACE(sets[size_t(set)].title.toStdString());
        EXPECT_EQ(faultOfRuleSets({&sets[size_t(set)]}, warehouse).isEmpty(), !faulty);
    }

    // A name longer than the field is cut at a character, and compared so.
    const RuleSet& good = sets[0];
    // An é takes two bytes, so 63 of them make 126. The name must not end in half a character.
    EXPECT_EQ(good.rules[1].name.toString(), QString("é").repeated(63));
    EXPECT_FALSE(good.rules[1].flags.has(RuleFlag::Allow));
    FLFirewall firewall{{FLRule{.name = QString("é").repeated(63)}}, {}};
    EXPECT_TRUE(ruleSetsClash({&good}, firewall));
    firewall.rules.removeAtIndex(0);
    // Names are not compared here, so the same set goes in twice; ruleSetsClash() is a separate
    // step. Row 5 lies past the end of the empty list, and the four rules are still taken.
    EXPECT_EQ(insertRuleSets({&good, &good}, true, firewall, warehouse, 5), 4);
    EXPECT_EQ(firewall.rules.count(), 4);
    EXPECT_TRUE(firewall.rules[3].flags.has(RuleFlag::Allow));
    // Both copies of "One" use network 3, and both copies of the long-named rule use service 0.
    EXPECT_EQ(warehouse.networks[3].useCount, 2);
    EXPECT_EQ(warehouse.services[0].useCount, 2);

    // With room for one rule more, the first goes in and counts; the others are left out, uncounted.
    while (firewall.rules.count() < RecordList<FLRule>::maxCount - 1)
        firewall.rules.add(FLRule{.network = 2, .service = 2});
    EXPECT_EQ(insertRuleSets({&good, &good}, false, firewall, warehouse, 0), 1);
    EXPECT_EQ(firewall.rules.count(), RecordList<FLRule>::maxCount);
    EXPECT_EQ(firewall.rules[0].name.toString(), "One");
    EXPECT_EQ(warehouse.networks[3].useCount, 3);
    EXPECT_EQ(warehouse.networks[1].useCount, 2);
}

} // namespace
} // namespace fenlock
