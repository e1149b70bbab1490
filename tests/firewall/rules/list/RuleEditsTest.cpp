/*
 * Checks the functions that edit a firewall's rules and the one that turns rules into text, on
 * plain records without a pane or a daemon. Inserting, replacing and removing take the firewall
 * and the warehouse together, because a rule names its objects by index and the warehouse counts
 * those uses. The helpers build a small warehouse with known indices, so that a test can compare
 * the whole row of counts after an edit.
 */
#include "firewall/rules/list/RuleEdits.h"
#include "firewall/rules/list/RuleText.h"

#include <gtest/gtest.h>

namespace fenlock {
namespace {

FLRule rule(const QString& name, quint16 network = 1, quint16 service = 1)
{
    return {.flags = {RuleFlag::Active, RuleFlag::Allow}, .network = network, .service = service, .name = name};
}

QStringList namesOf(const FLFirewall& firewall)
{
    QStringList names;
    for (const FLRule& each : firewall.rules)
        names << each.name.toString();
    return names;
}

/// Networks 0 to 2 and services 0 to 1, each used `uses` times.
FLNAndSWarehouse warehouse(quint16 uses = 0)
{
    FLNAndSWarehouse warehouse;
    for (const char* name : {"This computer", "Local network", "Office"})
        warehouse.networks.add({.useCount = uses, .name = name});
    for (const char* name : {"Any service", "Web"})
        warehouse.services.add({.useCount = uses, .name = name});
    warehouse.interfaces.add({.name = "Any"});
    return warehouse;
}

// Networks come first, then services: with the warehouse above, {0, 0, 1, 0, 1} means that network
// 2 and service 1 are used once. Interfaces are left out.
std::vector<quint16> useCounts(const FLNAndSWarehouse& warehouse)
{
    std::vector<quint16> counts;
    for (const FLNetwork& network : warehouse.networks)
        counts.push_back(network.useCount);
    for (const FLService& service : warehouse.services)
        counts.push_back(service.useCount);
    return counts;
}

TEST(UniqueRuleName, TakesTheFirstNumberThatNoRuleHasOnceCut)
{
    // "New rule 2" differs in case, so it does not take the number 2.
    FLFirewall firewall{{rule("New Rule 1"), rule("New Rule 3"), rule("New rule 2")}, {}};
    EXPECT_EQ(uniqueRuleName(firewall, "New Rule %d"), "New Rule 2");

    // A name that the field cuts is compared as it is stored.
    const QString padding(124, 'x');
    // The padding has 124 bytes and é two more in UTF-8, so one digit makes 127. A second digit is
    // cut off, and number 10 is stored like number 1.
    firewall.rules.add(rule(padding + "é1"));
    EXPECT_EQ(uniqueRuleName(firewall, padding + "é%d"), padding + "é2");
    // Every name of two digits or more is cut to one that is taken: the search ends all the same.
    for (char digit = '2'; digit <= '9'; ++digit)
        firewall.rules.add(rule(padding + "é" + digit));
    // The search ends at 65535, the largest quint16, and the name comes back with its digits
    // uncut.
    EXPECT_EQ(uniqueRuleName(firewall, padding + "é%d"), padding + "é65535");
}

TEST(UniqueRuleName, AppendsTheNumberToATextWithoutConversion)
{
    const FLFirewall firewall{{rule("New Rule"), rule("New Rule 1")}, {}};
    EXPECT_EQ(uniqueRuleName(firewall, "New Rule"), "New Rule 2");
}

TEST(RuleEdits, InsertedRulesAreRenamedAndCountedOnlyWhenTheFirewallTakesThem)
{
    FLNAndSWarehouse objects = warehouse();
    FLFirewall firewall{{rule("A"), rule("B")}, {}};
    // Both rules get new names. "Web" raises network 2 and service 1; "Missing" names network 9
    // and service 7, which the warehouse lacks, so it goes in without being counted.
    const FLFirewall set{{rule("Web", 2, 1), rule("Missing", 9, 7)}, {}};
    EXPECT_EQ(insertRules(firewall, objects, set, 1, "New Rule %d"), QList<int>({1, 2}));
    EXPECT_EQ(namesOf(firewall), QStringList({"A", "New Rule 1", "New Rule 2", "B"}));
    EXPECT_EQ(useCounts(objects), std::vector<quint16>({0, 0, 1, 0, 1}));

    FLFirewall full;
    // add() reports failure once the list is full, which ends the loop.
    while (full.rules.add(rule("Same", 2, 1))) {
    }
    EXPECT_EQ(insertRules(full, objects, set, 0, "New Rule %d"), QList<int>());
    EXPECT_EQ(useCounts(objects), std::vector<quint16>({0, 0, 1, 0, 1}));
}

TEST(RuleEdits, RemovalAndReplacementMoveTheUseCounts)
{
    FLNAndSWarehouse objects = warehouse(1);
    FLFirewall firewall{{rule("A", 1, 0), rule("B", 2, 1), rule("C", 9, 9)}, {}};
    // Network 1 falls from 1 to 0 and network 2 rises from 1 to 2. Service 0 is released and taken
    // again, so it stays at 1.
    replaceRule(firewall, objects, 0, rule("A", 2, 0));
    EXPECT_EQ(useCounts(objects), std::vector<quint16>({1, 0, 2, 1, 1}));

    // The rows are unsorted and name row 0 twice, yet that rule is released once: network 2 falls
    // from 2 to 0 through A and B. C's index 9 has no count to lower.
    removeRules(firewall, objects, {2, 0, 1, 0});
    EXPECT_TRUE(firewall.rules.isEmpty());
    // The daemon's counts were one too low for B's: none wraps round.
    EXPECT_EQ(useCounts(objects), std::vector<quint16>({1, 0, 0, 0, 0}));
}

TEST(RuleEdits, ARuleIsFoundAgainAmongItsNamesakes)
{
    const FLFirewall before{{rule("Web"), rule("Mail"), rule("Web")}, {}};
    // Occurrences count from 0 among rules of the same name, so row 2 is "Web" number 1. In
    // `after` the name stands at rows 0, 2 and 4, and number 1 is row 2.
    EXPECT_EQ(occurrenceOfRule(before, 2), 1);
    const FLFirewall after{{rule("Web"), rule("New"), rule("Web"), rule("Mail"), rule("Web")}, {}};
    EXPECT_EQ(findRule(after, "Web", occurrenceOfRule(before, 2)), 2);
    EXPECT_EQ(findRule(after, "Web", 3), std::nullopt);
    EXPECT_EQ(findRule(after, "Gone", 0), std::nullopt);
}

TEST(RuleEdits, ADeletedObjectIsFoundAgainByNameAndTheRulesAfterItFollow)
{
    // The user chose "Spare" at 3, but a fetch has put another network before it since.
    FLNAndSWarehouse objects = warehouse();
    objects.networks.insertAtIndex({.name = "Fetched"}, 1);
    objects.networks.add({.name = "Spare"});   // 4
    objects.networks.add({.name = "Home"});    // 5
    objects.interfaces.add({.name = "Wired"}); // named by a rule, though the daemon counts no use
    FLRule wired = rule("Wired", 5, 1);
    wired.interface = 1;
    FLFirewall firewall{{rule("Office", 3), wired}, {}};

    // Index 3 now holds "Office", so the name decides and "Spare" goes from 4. "Home" moves from 5
    // to 4, and the rule that named 5 must follow or it would point past the end.
    EXPECT_EQ(deleteObject(objects.networks, firewall, 3, "Spare"), 4);
    EXPECT_EQ(nameOfObject(objects.networks, 4), "Home");
    EXPECT_EQ(firewall.rules[0].network, 3) << "a rule before the deleted object keeps its index";
    EXPECT_EQ(firewall.rules[1].network, 4);
    EXPECT_EQ(firewall.rules[1].service, 1) << "only the deleted object's list moves";

    objects.networks[1].useCount = 1;
    objects.networks[0].flags = ObjectFlag::Predefined;
    // Copies taken here show that a refused deletion changes neither the objects nor the rules.
    const FLNAndSWarehouse before = objects;
    const FLFirewall unchanged = firewall;
    EXPECT_FALSE(deleteObject(objects.networks, firewall, 1, "Fetched")) << "counted as used";
    EXPECT_FALSE(deleteObject(objects.networks, firewall, 0, "This computer")) << "predefined";
    EXPECT_FALSE(deleteObject(objects.networks, firewall, 3, "Spare")) << "gone";
    EXPECT_FALSE(deleteObject(objects.interfaces, firewall, 1, "Wired")) << "named by a rule";
    EXPECT_EQ(objects, before);
    EXPECT_EQ(firewall, unchanged);
}

TEST(RuleEdits, OnlyTheSixModesShowAFirewall)
{
    const FLFirewall custom{{rule("Mine")}, {}};
    PredefinedFirewalls predefined;
    predefined[4].rules.add(rule("Client"));
    // Addresses are compared: the result points at the caller's record and is not a copy.
    EXPECT_EQ(displayedFirewall(FirewallMode::Customized, custom, predefined), &custom);
    EXPECT_EQ(displayedFirewall(FirewallMode::ClientOnly, custom, predefined), &predefined[4]);
    EXPECT_EQ(displayedFirewall(FirewallMode(6), custom, predefined), nullptr);
    // Without a selection the row is the count, here 5; otherwise it is one below the lowest
    // selected row, 4 + 1, in whatever order the rows come.
    EXPECT_EQ(insertionRow({}, 5), 5);
    EXPECT_EQ(insertionRow({1, 4, 2}, 5), 5);
}

TEST(RuleText, ListsNumberStateNameSidesServiceAndAction)
{
    FLFirewall firewall;
    for (int row = 0; row < 10; ++row)
        firewall.rules.add(rule("Web out", 2, 1));
    firewall.rules[0].flags = {RuleFlag::NetworkIsDestination, RuleFlag::Allow, RuleFlag::Log};
    firewall.rules[9] = rule("Nowhere", 7, 1);
    firewall.rules[9].flags = RuleFlag::Active;

    // Rows are listed in the order given and numbered from 1. Network 7 does not exist, so its
    // side stays blank.
    EXPECT_EQ(ruleText(firewall, warehouse(), {9, 0}), "#10    ON    Nowhere\t -> This computer\tWeb\tDeny\n"
                                                       "#1     OFF    Web out\tThis computer -> Office\tWeb\tAllow\n");
}

} // namespace
} // namespace fenlock
