/*
 * Renders rules as plain text lines and works out which side of a rule is source and which is
 * destination, a step the rule table uses as well.
 */
#include "firewall/rules/list/RuleText.h"

namespace fenlock {
namespace {

constexpr int numberWidth = 7;

} // namespace

RuleSides sidesOf(const FLRule& rule)
{
    // With the flag set, a rule for network 5 runs from 0 to 5; without it, from 5 to 0.
    if (rule.flags.has(RuleFlag::NetworkIsDestination))
        return {.source = 0, .destination = rule.network};
    return {.source = rule.network, .destination = 0};
}

QString ruleText(const FLFirewall& firewall, const FLNAndSWarehouse& warehouse, const QList<int>& rows)
{
    QString content;
    for (const int row : rows) {
        const FLRule* rule = firewall.rules.at(row);
        if (!rule)
            continue;
        const RuleSides sides = sidesOf(*rule);
        // Row 0 prints as "#1" and five spaces. A longer number is not cut; it only pushes the
        // rest of its line to the right.
        content += formatText("#%d", row + 1).leftJustified(numberWidth);
        content += text(rule->flags.has(RuleFlag::Active) ? "ON" : "OFF", "Firewall");
        content += QString(4, ' ') + rule->name.toString();
        content += '\t' + nameOfObject(warehouse.networks, sides.source) + " -> " +
                   nameOfObject(warehouse.networks, sides.destination);
        content += '\t' + nameOfObject(warehouse.services, rule->service);
        content += '\t' + text(rule->flags.has(RuleFlag::Allow) ? "Allow" : "Deny", "Firewall") + '\n';
    }
    return content;
}

} // namespace fenlock
