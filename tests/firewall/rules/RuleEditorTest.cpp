/*
 * Drives the rule editor dialog through its widgets and checks the outcome in the stored rules,
 * the warehouse's use counts and the table. A test seeds the rules with start, hands edit a script
 * for the dialog, and only then clicks the control that opens it, since the script runs while that
 * click is being handled. Expected alerts are queued in prompts before the step that raises them.
 * Results are read once the click has returned.
 */
#include "firewall/rules/RulesPaneTest.h"

#include "platform/Clock.h"

namespace fenlock {
namespace {

using namespace test;
using RuleEditor = RulesPaneTest;

TEST_F(RuleEditor, ANewRuleIsInsertedAfterTheSelectionCountedAndSelected)
{
    start({rule("New Rule 1"), rule("New Rule 2"), rule("B"), rule("C"), rule("D")});
    const FLNAndSWarehouse before = storedWarehouse();
    // The order of the rows does not matter: the highest one, 4, puts the new rule at index 5,
    // which the editor shows as number 6.
    selectRows(table(), {1, 4, 2});
    edit([](QDialog& editor) {
        EXPECT_EQ(textOf(editor, "IBruleNumber_"), "6");
        EXPECT_EQ(textOf(editor, "IBname_"), "New Rule 3");
        EXPECT_EQ(textOf(editor, "IBmenuSource_"), "Anywhere");
        EXPECT_EQ(textOf(editor, "IBmenuDestination_"), "This Computer");
        choose(editor, "IBmenuService_", "SSH");
        click(editor, "IBok_");
    });
    click(view(), "IBadd_");
    const FLFirewall after = stored();
    ASSERT_EQ(after.rules.count(), 6);
    EXPECT_EQ(after.rules[5], (FLRule{.flags = {RuleFlag::Active, RuleFlag::Allow},
                                      .network = anyNetwork,
                                      .service = ssh,
                                      .name = "New Rule 3"}));
    EXPECT_EQ(table().selectedRows(), QList<int>({5}));
    EXPECT_EQ(storedWarehouse().networks[anyNetwork].useCount, before.networks[anyNetwork].useCount + 1);
    EXPECT_EQ(storedWarehouse().services[ssh].useCount, before.services[ssh].useCount + 1);

    edit([](QDialog& editor) { click(editor, "IBcancel_"); });
    click(view(), "IBadd_");
    EXPECT_EQ(stored(), after);
}

TEST_F(RuleEditor, NamesAreCheckedOnlyForANewRule)
{
    start({rule("Web"), rule("Mail")});
    edit([this](QDialog& editor) {
        prompts.answer("The rule has no name.");
        type(editor, "IBname_", "");
        click(editor, "IBok_");
        prompts.answer("This rule name is already in use.");
        type(editor, "IBname_", "Web");
        click(editor, "IBok_");
        // A refused OK leaves the dialog open, so typing goes on in the same field. Names are
        // compared with case: web passes beside Web, and the two beeps below belong to the two
        // refusals before it.
        type(editor, "IBname_", "web");
        click(editor, "IBok_");
    });
    click(view(), "IBadd_");
    EXPECT_EQ(prompts.takeBeeps(), 2);

    // An edited rule may take another rule's name.
    edit([](QDialog& editor) {
        type(editor, "IBname_", "Web");
        click(editor, "IBok_");
    });
    doubleClickCell(table(), 1);
    EXPECT_EQ(storedNames(), QStringList({"Web", "Web", "web"}));
}

TEST_F(RuleEditor, ANameIsCutToItsFieldAtACharacterAndComparedSo)
{
    // A euro sign takes three bytes in UTF-8, so a 43rd would end at byte 129, past the field; 42
    // of them are the longest whole part.
    const QString euros(63, u'€');
    start({rule(qUtf8Printable(euros.left(42)))}); // 126 of the field's 127 bytes
    edit([&](QDialog& editor) {
        prompts.answer("This rule name is already in use.");
        type(editor, "IBname_", euros + "x");
        // The input takes 63 characters, so the x is lost. What is left is cut to 42 euro signs
        // for the comparison and then equals the existing rule.
        EXPECT_EQ(textOf(editor, "IBname_"), euros);
        click(editor, "IBok_");
        type(editor, "IBname_", "x" + euros);
        click(editor, "IBok_");
    });
    click(view(), "IBadd_");
    // One byte for x and 126 for 42 euro signs fill the 127 bytes exactly. The leading x also
    // makes the name differ from the first rule's.
    EXPECT_EQ(stored().rules[1].name.view(), ("x" + euros.left(42)).toUtf8());
}

TEST_F(RuleEditor, AllowDenyLogAndStopProcessingFollowEachOther)
{
    FLRule denying = rule("Deny", local, web, false);
    denying.flags.set(RuleFlag::Continue);
    start({rule("Web"), denying});
    clickCell(table(), 1);
    edit([this](QDialog& editor) {
        auto& stop = find<QCheckBox>(editor, "IBstopProcessing_");
        auto& status = find<RadioGroup>(editor, "IBstatus_");
        EXPECT_FALSE(stop.isChecked() || stop.isEnabled());
        EXPECT_EQ(find<PictureLabel>(editor, "IBstatusImage_").pictureName(), "Stop 40px");
        click(*status.cellWithTag(RuleEditorForm::Allow));
        // The box can be used only with Allow and Log both on; Allow alone is not enough.
        EXPECT_FALSE(stop.isEnabled());
        click(editor, "IBlog_");
        EXPECT_TRUE(stop.isEnabled());
        click(stop);
        prompts.answer("When this rule matches, the rules after it are evaluated too.");
        click(stop);
        // Going back to Deny checks the box again and disables it, so Continue is missing from the
        // stored flags although the rule began with it.
        click(*status.cellWithTag(RuleEditorForm::Deny));
        EXPECT_TRUE(stop.isChecked());
        EXPECT_FALSE(stop.isEnabled());
        click(editor, "IBok_");
    });
    click(view(), "IBedit_");
    EXPECT_EQ(stored().rules[1].flags, Bits<RuleFlag>({RuleFlag::Active, RuleFlag::Log}));
}

TEST_F(RuleEditor, ChoosingNetworksMovesTheSidesAndTheUseCounts)
{
    start({rule("Office", local, web)});
    const FLNAndSWarehouse before = storedWarehouse();
    clickCell(table(), 0);
    edit([](QDialog& editor) {
        // This computer where the network stood swaps the sides.
        choose(editor, "IBmenuSource_", "This Computer");
        EXPECT_EQ(textOf(editor, "IBmenuDestination_"), "Local Network");
        // One side has to be this computer. A network chosen in either menu therefore sends This
        // Computer to the other one.
        choose(editor, "IBmenuSource_", "Internet");
        EXPECT_EQ(textOf(editor, "IBmenuDestination_"), "This Computer");
        choose(editor, "IBmenuDestination_", "Anywhere");
        EXPECT_EQ(textOf(editor, "IBmenuSource_"), "This Computer");
        click(editor, "IBok_");
    });
    click(view(), "IBedit_");
    const FLRule stored = this->stored().rules[0];
    EXPECT_EQ(stored.network, anyNetwork);
    EXPECT_TRUE(stored.flags.has(RuleFlag::NetworkIsDestination));
    const FLNAndSWarehouse after = storedWarehouse();
    EXPECT_EQ(after.networks[local].useCount, before.networks[local].useCount - 1);
    EXPECT_EQ(after.networks[anyNetwork].useCount, before.networks[anyNetwork].useCount + 1);
    EXPECT_EQ(after.services[web].useCount, before.services[web].useCount);
    EXPECT_EQ(cellText(table(), 0, "Destination"), "Anywhere");
}

TEST_F(RuleEditor, ARuleWhoseObjectsAreMissingShowsThemBlankAndKeepsThem)
{
    start({});
    FLFirewall odd{{rule("Odd", 300, 400)}, {}};
    // The interface number, like the network and service above, has no object to name it; the
    // editor must return all three untouched on OK.
    odd.rules[0].interface = 500;
    changeFromOutside(odd.rules);
    EXPECT_EQ(cellText(table(), 0, "Source"), "");
    clickCell(table(), 0);
    edit([](QDialog& editor) {
        EXPECT_EQ(textOf(editor, "IBmenuSource_"), "");
        EXPECT_EQ(textOf(editor, "IBmenuService_"), "");
        click(editor, "IBok_");
    });
    const FLNAndSWarehouse before = storedWarehouse();
    click(view(), "IBedit_");
    EXPECT_EQ(stored().rules, odd.rules);
    EXPECT_EQ(storedWarehouse(), before);
}

TEST_F(RuleEditor, AnEditCarriedOverARefetchReplacesTheSameNamesake)
{
    start({rule("Web"), rule("Mail"), rule("Web")});
    clickCell(table(), 2);
    edit([this](QDialog& editor) {
        // The edited rule was the second Web from the top. After the refetch row 2 holds Mail and
        // the second Web is in row 1, so neither the old row nor the last Web is the target.
        changeFromOutside({rule("Web"), rule("Web", internet), rule("Mail"), rule("Web", internet)});
        type(editor, "IBname_", "Edited");
        click(editor, "IBok_");
    });
    click(view(), "IBedit_");
    const FLFirewall after = stored();
    EXPECT_EQ(storedNames(), QStringList({"Web", "Edited", "Mail", "Web"}));
    // The network is local, from the rule that was opened, not internet from the one it replaces:
    // the whole rule is written, not just the new name.
    EXPECT_EQ(after.rules[1].network, local);
    EXPECT_EQ(table().selectedRows(), QList<int>({1}));
}

TEST_F(RuleEditor, ARuleRemovedOnExpiryDuringItsEditIsPutBackAsNew)
{
    FLRule expiring = rule("Soon");
    expiring.expirationMode = ExpirationMode::Remove;
    expiring.expirationDate = qint32(currentTime() + 1);
    start({rule("First"), expiring, rule("Last")});
    clickCell(table(), 1);
    edit([this](QDialog& editor) {
        prompts.answer("This rule has expired and was removed from the list of rules.");
        EXPECT_TRUE(waitUntil([this] { return context.records.gFirewall->rules.count() == 2; }));
        prompts.wait();
        click(editor, "IBok_");
    });
    click(view(), "IBedit_");
    const FLFirewall after = stored();
    EXPECT_EQ(storedNames(), QStringList({"First", "Soon", "Last"}));
    // The rule returns with expiry turned off, so its date, now past, no longer counts.
    EXPECT_EQ(after.rules[1].expirationMode, ExpirationMode::Never);
}

TEST_F(RuleEditor, ARuleDisabledOnExpiryDuringItsEditStaysInItsPlaceInactive)
{
    FLRule expiring = rule("Soon");
    expiring.expirationMode = ExpirationMode::Disable;
    expiring.expirationDate = qint32(currentTime() + 1);
    start({rule("First"), expiring});
    clickCell(table(), 1);
    edit([](QDialog& editor) {
        // Here the rule remains in the list, and the open dialog itself follows the expiry: its
        // Active box clears, and OK saves that state.
        EXPECT_TRUE(waitUntil([&] { return !find<QCheckBox>(editor, "IBactive_").isChecked(); }));
        click(editor, "IBok_");
    });
    click(view(), "IBedit_");
    const FLFirewall after = stored();
    EXPECT_EQ(storedNames(), QStringList({"First", "Soon"}));
    EXPECT_FALSE(after.rules[1].flags.has(RuleFlag::Active));
    EXPECT_EQ(after.rules[1].expirationMode, ExpirationMode::Never);
}

TEST_F(RuleEditor, AConfigurationSwitchDuringAnEditDropsIt)
{
    start({rule("Web")});
    for (const char* button : {"IBok_", "IBcancel_"}) {
        SCOPED_TRACE(button);
        clickCell(table(), 0);
        edit([&](QDialog& editor) {
            switchConfiguration(QString("Copy ") + button);
            type(editor, "IBname_", "Edited");
            click(editor, button);
        });
        // The alert comes for Cancel as well as for OK, and the typed name is dropped either way.
        prompts.answer("The active configuration was switched during the edition.");
        click(view(), "IBedit_");
        prompts.wait();
        EXPECT_EQ(storedNames(), QStringList({"Web"}));
        EXPECT_EQ(shownNames(), QStringList({"Web"}));
    }
}

} // namespace
} // namespace fenlock
