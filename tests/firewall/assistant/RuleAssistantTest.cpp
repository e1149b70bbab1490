/*
 * Drives the rule assistant as a user would and checks the rules that reach the stored
 * configuration, then tests the engine behind it without a window. The window tests hand their
 * steps to prompts before they click IBassistant_, which opens the dialog, and wait for them to
 * end before they look at the result. The engine tests set its fields directly and call
 * endProcess() to store a rule.
 */
#include "firewall/assistant/FLRuleProcessEngine.h"
#include "firewall/rules/RulesPaneTest.h"

namespace fenlock {
namespace {

using namespace test;
using RuleAssistant = RulesPaneTest;

QString paneTitle(QDialog& assistant)
{
    return textOf(assistant, "IBpaneTitle_");
}

void next(QDialog& assistant)
{
    clickButton(assistant, "Next");
}

TEST_F(RuleAssistant, FinishingWithTheReverseRulePutsTwoRulesAtTheTop)
{
    start({rule("Old")});
    // Taken before the assistant opens, so that the use counts can be compared afterwards.
    const FLNAndSWarehouse before = storedWarehouse();
    prompts.handle("Rule Assistant", [&](QDialog& assistant) {
        next(assistant);
        EXPECT_EQ(textOf(assistant, "IBname_"), "New Rule 1");
        type(assistant, "IBname_", "Shell");
        click(*find<RadioGroup>(assistant, "IBbehavior_").cellWithTag(1));
        next(assistant);
        click(*find<RadioGroup>(assistant, "IBchoice_").cellWithTag(FLRuleProcessEngine::LocalNetwork));
        click(*find<RadioGroup>(assistant, "IBinitier_").cellWithTag(FLRuleProcessEngine::TheNetwork));
        next(assistant);
        // The list's objects are sorted by name; picking one chooses the list.
        auto& services = find<FLTableView>(assistant, "IBarray_");
        // This is a row of the sorted view. It hides the ssh used after the dialog, which is the
        // index of the service in the warehouse.
        const int ssh = int(columnTexts(services, "Name").indexOf("SSH"));
        ASSERT_GE(ssh, 0);
        clickCell(services, ssh);
        EXPECT_EQ(find<RadioGroup>(assistant, "IBchoice_").selectedTag(), FLRuleProcessEngine::ServiceFromList);
        next(assistant);
        click(assistant, "IBlog_");
        next(assistant);
        // This passes the pane for the rule's life unchanged, which is why both rules are expected
        // never to expire.
        next(assistant);
        EXPECT_EQ(textOf(assistant, "IBname_"), "Shell");
        click(assistant, "IBreverse_");
        clickButton(assistant, "Finish");
    });
    click(view(), "IBassistant_");
    prompts.wait();

    const FLFirewall firewall = stored();
    ASSERT_EQ(firewall.rules.count(), 3);
    // The reversed rule goes above the plain one, and both go above the rule that was there.
    const FLRule& reversed = firewall.rules[0];
    const FLRule& plain = firewall.rules[1];
    EXPECT_EQ(reversed.name.toString(), "Shell Inv");
    EXPECT_EQ(plain.name.toString(), "Shell");
    // The whole word is compared, so a flag beyond these two would fail the test as well.
    EXPECT_EQ(plain.flags.word, quint32(RuleFlag::Active) | quint32(RuleFlag::Log));
    // The two may differ in direction only. The network was chosen as the one that initiates, so
    // it is the source in the plain rule and the destination in the reversed one.
    EXPECT_EQ(reversed.flags.word, plain.flags.word | quint32(RuleFlag::NetworkIsDestination));
    for (const FLRule* made : {&reversed, &plain}) {
        EXPECT_EQ(made->network, local);
        EXPECT_EQ(made->service, ssh);
        EXPECT_EQ(made->expirationMode, ExpirationMode::Never);
    }
    const FLNAndSWarehouse after = storedWarehouse();
    // Each of the two rules counts as one use of the network and one of the service.
    EXPECT_EQ(after.networks[local].useCount, before.networks[local].useCount + 2);
    EXPECT_EQ(after.services[ssh].useCount, before.services[ssh].useCount + 2);
    // The view may catch up with the stored rules a little later, so this waits.
    EXPECT_TRUE(waitUntil([&] { return shownNames() == QStringList({"Shell Inv", "Shell", "Old"}); }));
}

TEST_F(RuleAssistant, ASwitchWhileItIsOpenMakesNoRuleInTheNewConfiguration)
{
    start({rule("Old")});
    prompts.handle("Rule Assistant", [&](QDialog& assistant) {
        switchConfiguration();
        // Goes on until Finish shows; the limit of ten ends the loop if it never does.
        for (int pane = 0; pane < 10 && !find(assistant, "IBfinish_").isVisible(); ++pane)
            next(assistant);
        clickButton(assistant, "Finish");
    });
    // Lined up before the click, because the alert comes while the assistant is being handled.
    prompts.answer("The active configuration was switched during the edition.");
    click(view(), "IBassistant_");
    prompts.wait();
    EXPECT_EQ(storedNames(), QStringList({"Old"}));
    EXPECT_EQ(shownNames(), QStringList({"Old"}));
}

TEST_F(RuleAssistant, TheWindowHasRoomForTheLargestPane)
{
    start({});
    prompts.handle("Rule Assistant", [&](QDialog& assistant) {
        // Five steps lead past the introduction, name, network, service and options.
        for (int step = 0; step < 5; ++step)
            next(assistant);
        ASSERT_EQ(paneTitle(assistant), "How long the rule lasts");
        const QWidget& clock = find(assistant, "IBclock_");
        // At its size hint the clock is not squeezed by the window.
        EXPECT_EQ(clock.size(), clock.sizeHint());
        clickButton(assistant, "Cancel");
    });
    click(view(), "IBassistant_");
    prompts.wait();
}

TEST_F(RuleAssistant, PanesRefuseAnEmptyOrTakenNameAndAListChoiceWithoutAnObject)
{
    start({rule("Taken")});
    prompts.handle("Rule Assistant", [&](QDialog& assistant) {
        const auto focused = [&] { return assistant.focusWidget()->objectName(); };
        next(assistant);
        type(assistant, "IBname_", "");
        // The answer must be ready before Next is pressed, since that press brings up the alert.
        prompts.answer("Rule name empty");
        next(assistant);
        prompts.wait();
        // A refused empty name is replaced by the one first offered.
        EXPECT_EQ(textOf(assistant, "IBname_"), "New Rule 1");
        // The refused field has the keys again, not Next: blanks neither pass the pane nor keep the name offered.
        EXPECT_EQ(focused(), "IBname_");
        press(assistant, "Space");
        press(assistant, "Space");
        EXPECT_EQ(paneTitle(assistant), "Name and action");
        EXPECT_EQ(textOf(assistant, "IBname_"), "  ");
        type(assistant, "IBname_", "Taken");
        prompts.answer("This rule name is already in use.");
        next(assistant);
        prompts.wait();
        EXPECT_EQ(focused(), "IBname_");
        type(assistant, "IBname_", "taken"); // Names differ by case.
        next(assistant);
        EXPECT_EQ(paneTitle(assistant), "Network and direction");

        // There is no network of the user's own to pick.
        EXPECT_EQ(rowCount(find<FLTableView>(assistant, "IBarray_")), 0);
        click(*find<RadioGroup>(assistant, "IBchoice_").cellWithTag(FLRuleProcessEngine::NetworkFromList));
        prompts.answer("No network selected");
        next(assistant);
        prompts.wait();
        EXPECT_EQ(prompts.lastAlert().message, "Please select a Network");
        EXPECT_EQ(paneTitle(assistant), "Network and direction");
        EXPECT_EQ(focused(), "IBarray_");
        clickButton(assistant, "Cancel");
    });
    click(view(), "IBassistant_");
    prompts.wait();
    EXPECT_EQ(storedNames(), QStringList({"Taken"}));
}

class RuleEngine : public RulesPaneTest {
protected:
    void SetUp() override
    {
        start({});
        // The engine is built on the context's records only after start() has run; the optional
        // lets it wait until then.
        engine.emplace(context.records);
    }
    std::optional<FLRuleProcessEngine> engine;
};

TEST_F(RuleEngine, DefaultsMakeAnActiveAllowingRuleToAnywhereAndTheExpiryKeepsToItsField)
{
    engine->ruleName = "Default";
    engine->endProcess();
    FLRule made = stored().rules[0];
    EXPECT_EQ(made.flags.word, 0x0Bu);
    EXPECT_EQ(made.network, anyNetwork);
    EXPECT_EQ(made.service, PredefinedService::Any);
    EXPECT_EQ(made.interface, 0);
    EXPECT_EQ(made.expirationMode, ExpirationMode::Never);
    EXPECT_EQ(made.expirationDate, 0);

    engine->clear();
    engine->ruleName = "Late";
    engine->allow = false;
    engine->initier = FLRuleProcessEngine::TheNetwork;
    engine->log = engine->disable = true;
    engine->expiration = ExpirationMode::Disable;
    engine->date = QDateTime(QDate(2040, 1, 1), QTime(0, 0));
    engine->endProcess();
    // New rules go to the top, so the second one is at index 0 again.
    made = stored().rules[0];
    // Allowing, direction, logging and disabling are all turned round from their defaults, and so
    // are the four low bits: 0x0B is 1011 and 0x04 is 0100.
    EXPECT_EQ(made.flags.word, 0x04u);
    EXPECT_EQ(made.expirationMode, ExpirationMode::Disable);
    // Counted in seconds from 1970, a signed 32-bit number ends in January 2038. A date in 2040
    // must therefore stop at the maximum and not wrap to a negative one.
    EXPECT_EQ(made.expirationDate, std::numeric_limits<qint32>::max());
}

TEST_F(RuleEngine, PickListsLeaveOutTheFixedChoices)
{
    const FLNAndSWarehouse& warehouse = *context.records.gWarehouse;
    EXPECT_TRUE(engine->networkArray().empty());
    // Two fewer than the warehouse holds, for the two indexes that the loop below rules out.
    ASSERT_EQ(std::ssize(engine->serviceArray()), warehouse.services.count() - 2);
    for (const auto& item : engine->serviceArray())
        EXPECT_TRUE(item.index != 0 && item.index != PredefinedService::Web);
    EXPECT_TRUE(std::ranges::is_sorted(engine->serviceArray(), [](const auto& left, const auto& right) {
        return QString::compare(left.name, right.name, Qt::CaseInsensitive) < 0;
    }));
}

TEST(ReversedRuleName, IsCutToTheFieldAndNumberedWhenTaken)
{
    const QString full(127, 'x');
    FLFirewall firewall;
    const FixedText<128> first = reversedRuleName(FixedText<128>(full), " Inv", firewall);
    // The full name has 127 characters and " Inv" takes 4, which leaves 123 of them. Once that
    // name is taken, " Inv 2" takes 6 and leaves 121.
    EXPECT_EQ(first.toString(), QString(123, 'x') + " Inv");
    firewall.rules.add(FLRule{.name = first});
    EXPECT_EQ(reversedRuleName(FixedText<128>(full), " Inv", firewall).toString(), QString(121, 'x') + " Inv 2");
    EXPECT_EQ(reversedRuleName(FixedText<128>("Web"), " Inv", firewall).toString(), "Web Inv");
}

} // namespace
} // namespace fenlock
