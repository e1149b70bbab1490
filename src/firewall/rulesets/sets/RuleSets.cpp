/*
 * Reads rule sets from a loosely typed list, checks them and inserts their rules into a firewall.
 * Reading records a fault in the set instead of failing, so callers ask faultOfRuleSets() and
 * ruleSetsClash() before insertRuleSets(), which repeats neither check.
 */
#include "firewall/rulesets/sets/RuleSets.h"

#include "firewall/rules/list/RuleEdits.h"

namespace fenlock {
namespace {

constexpr qsizetype ruleFields = 4;

// Tests the stored type, because QVariant would also convert a string such as "3" or a fraction.
bool isInteger(const QVariant& value)
{
    return value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong ||
           value.typeId() == QMetaType::UInt || value.typeId() == QMetaType::ULongLong;
}

/// None for an entry that is not a name, flags and two indexes that fit their fields.
std::optional<FLRule> ruleOf(const QVariant& entry)
{
    const QVariantList fields = entry.toList();
    if (entry.typeId() != QMetaType::QVariantList || fields.size() != ruleFields ||
        fields[0].typeId() != QMetaType::QString || fields[0].toString().isEmpty())
        return {};
    for (const QVariant& number : fields.mid(1)) {
        if (!isInteger(number) || number.toLongLong() < 0)
            return {};
    }
    // Checked before the casts below, which would wrap: network 65536 would become network 0.
    if (fields[1].toLongLong() > 0xFFFFFFFF || fields[2].toLongLong() > 0xFFFF || fields[3].toLongLong() > 0xFFFF)
        return {};
    FLRule rule{
        .network = quint16(fields[2].toUInt()), .service = quint16(fields[3].toUInt()), .name = fields[0].toString()};
    rule.flags.word = fields[1].toUInt();
    // The list's own Allow bit is dropped; insertRuleSets() sets it from the user's choice.
    rule.flags.set(RuleFlag::Allow, false);
    return rule;
}

} // namespace

std::vector<RuleSet> readRuleSets(const QVariant& list)
{
    std::vector<RuleSet> sets;
    for (const QVariant& item : list.toList()) {
        const QVariantList entries = item.toList();
        // An item without a leading title is skipped altogether and leaves no fault behind.
        if (entries.isEmpty() || entries[0].typeId() != QMetaType::QString)
            continue;
        RuleSet set{.title = entries[0].toString()};
        // Entry 0 is the title, so `index` is also the rule's number counted from 1 in the
        // message. Only the first fault is kept, and the remaining entries are still read.
        for (qsizetype index = 1; index < entries.size(); ++index) {
            if (const std::optional<FLRule> rule = ruleOf(entries[index]))
                set.rules.push_back(*rule);
            else if (set.fault.isEmpty())
                set.fault = QString("Rule %1 of the set \"%2\" is not a name, flags, a network and a service")
                                .arg(index)
                                .arg(set.title);
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

// Returns the first fault found, going through the sets in order, or an empty string. Indexes are
// checked here and not while reading, since that needs the warehouse.
QString faultOfRuleSets(const std::vector<const RuleSet*>& sets, const FLNAndSWarehouse& warehouse)
{
    for (const RuleSet* set : sets) {
        if (!set->fault.isEmpty())
            return set->fault;
        for (const FLRule& rule : set->rules) {
            if (!warehouse.networks.at(rule.network) || !warehouse.services.at(rule.service))
                return QString("The rule \"%1\" of the set \"%2\" names a network or a service that does not exist")
                    .arg(rule.name.toString(), set->title);
        }
    }
    return {};
}

bool ruleSetsClash(const std::vector<const RuleSet*>& sets, const FLFirewall& firewall)
{
    for (const RuleSet* set : sets) {
        for (const FLRule& rule : set->rules) {
            // Compares with rules already in the firewall only; names shared between the chosen
            // sets are not looked at.
            if (std::ranges::any_of(firewall.rules, [&](const FLRule& other) { return other.name == rule.name; }))
                return true;
        }
    }
    return false;
}

int insertRuleSets(const std::vector<const RuleSet*>& sets, bool allow, FLFirewall& firewall,
                   FLNAndSWarehouse& warehouse, int row)
{
    int inserted = 0;
    for (const RuleSet* set : sets) {
        // Taken by value, so setting the action leaves the set itself as it was read and it can be
        // added again with the other one.
        for (FLRule rule : set->rules) {
            rule.flags.set(RuleFlag::Allow, allow);
            // A rule that cannot go in is left out, uncounted; the next ones are still tried.
            if (!firewall.rules.insertAtIndex(rule, std::min(row, firewall.rules.count())))
                continue;
            countRule(warehouse, rule);
            // Moves on only after a success, so accepted rules stand without gaps: starting at row
            // 2 with the second of three refused, the others land at 2 and 3.
            ++row;
            ++inserted;
        }
    }
    return inserted;
}

} // namespace fenlock
