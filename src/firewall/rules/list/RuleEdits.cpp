/*
 * Edits the rules and the warehouse records together, so that the use counts of networks and
 * services follow the rules that name them. Adding, replacing and removing rules go through
 * countRule() and uncountRule(), while a move leaves the counts alone. Names with an occurrence
 * number identify rules across changes, and names with an index identify warehouse objects.
 * Deleting an object also renumbers the references in the rules of the firewall passed in.
 */
#include "firewall/rules/list/RuleEdits.h"

#include <algorithm>

namespace fenlock {
namespace {

void addUse(auto* object, int change)
{
    // A count that the daemon sent too low must not wrap round, or the object could never be removed again.
    if (object)
        object->useCount = quint16(std::clamp(int(object->useCount) + change, 0, 0xFFFF));
}

// An index that names no object gives null, which addUse() passes over.
void addUses(FLNAndSWarehouse& warehouse, const FLRule& rule, int change)
{
    addUse(warehouse.networks.at(rule.network), change);
    addUse(warehouse.services.at(rule.service), change);
}

bool isNameTaken(const FLFirewall& firewall, const FixedText<128>& name)
{
    return std::ranges::any_of(firewall.rules, [&](const FLRule& rule) { return rule.name == name; });
}

/// The field by which a rule names an object of that kind.
template <class Object>
constexpr quint16 FLRule::*referenceTo()
{
    // Chosen at compile time. Any type other than the first two falls to the interface field, so a
    // new kind of object needs its own branch.
    if constexpr (std::same_as<Object, FLNetwork>)
        return &FLRule::network;
    else if constexpr (std::same_as<Object, FLService>)
        return &FLRule::service;
    else
        return &FLRule::interface;
}

} // namespace

const FLFirewall* displayedFirewall(FirewallMode mode, const FLFirewall& custom, const PredefinedFirewalls& predefined)
{
    if (mode == FirewallMode::Customized)
        return &custom;
    const size_t index = size_t(mode);
    return index < predefined.size() ? &predefined[index] : nullptr;
}

int insertionRow(const QList<int>& selectedRows, int ruleCount)
{
    // The order of the selection does not matter: rows 4 and 1 give 5.
    return selectedRows.isEmpty() ? ruleCount : *std::ranges::max_element(selectedRows) + 1;
}

void countRule(FLNAndSWarehouse& warehouse, const FLRule& rule)
{
    addUses(warehouse, rule, 1);
}

void uncountRule(FLNAndSWarehouse& warehouse, const FLRule& rule)
{
    addUses(warehouse, rule, -1);
}

void replaceRule(FLFirewall& firewall, FLNAndSWarehouse& warehouse, int row, FLRule rule)
{
    FLRule* old = firewall.rules.at(row);
    if (!old)
        return;
    // The old rule is uncounted first because counts are clamped. If both rules use a network
    // whose count is 65535, it goes to 65534 and back; counting first would stick at 65535 and end
    // at 65534.
    uncountRule(warehouse, *old);
    countRule(warehouse, rule);
    *old = rule;
}

void removeRules(FLFirewall& firewall, FLNAndSWarehouse& warehouse, QList<int> rows)
{
    // Highest row first, since each removal shifts only the rows behind it.
    std::ranges::sort(rows, std::greater());
    // unique() needs the sorted order. A row given twice would otherwise also remove the rule that
    // had just moved up into its place.
    const auto [first, last] = std::ranges::unique(rows);
    rows.erase(first, last);
    for (const int row : rows) {
        if (const FLRule* rule = firewall.rules.at(row)) {
            // Must precede the removal, because `rule` points into the list.
            uncountRule(warehouse, *rule);
            firewall.rules.removeAtIndex(row);
        }
    }
}

void moveRule(FLFirewall& firewall, int from, int to)
{
    const FLRule* rule = firewall.rules.at(from);
    if (!rule || to < 0 || to >= firewall.rules.count())
        return;
    // Copied because the removal overwrites or shifts what `rule` points to.
    FLRule moved = *rule;
    firewall.rules.removeAtIndex(from);
    // `to` counts rows after the removal: moving A from 0 to 2 in A B C D gives B C A D.
    firewall.rules.insertAtIndex(moved, to);
}

QList<int> insertRules(FLFirewall& firewall, FLNAndSWarehouse& warehouse, const FLFirewall& rules, int row,
                       const QString& pattern)
{
    QList<int> inserted;
    for (FLRule rule : rules.rules) {
        // Rules inserted in earlier rounds are already in the firewall, so they count as taken
        // names too.
        rule.name = uniqueRuleName(firewall, pattern);
        // A row beyond the end is pulled back to it; continuing from `at` keeps the copies
        // together and in order.
        const int at = std::min(row, firewall.rules.count());
        // The first refusal ends the insertion. The refused rule is neither counted nor reported.
        if (!firewall.rules.insertAtIndex(rule, at))
            break;
        countRule(warehouse, rule);
        inserted << at;
        row = at + 1;
    }
    return inserted;
}

QString uniqueRuleName(const FLFirewall& firewall, const QString& pattern)
{
    QString name;
    for (int number = 1; number <= RecordList<FLRule>::maxCount; ++number) {
        name = formatText(pattern, number);
        // A pattern without a conversion formats to itself; "Rule" then yields "Rule 1", "Rule 2"
        // and so on.
        if (name == pattern)
            name = pattern + ' ' + QString::number(number);
        // Compared after cutting to the field's size, as the stored names are, so two long names
        // that differ only beyond the cut count as the same.
        if (!isNameTaken(firewall, FixedText<128>(name)))
            break;
    }
    return name;
}

int occurrenceOfRule(const FLFirewall& firewall, int row)
{
    const FLRule* rule = firewall.rules.at(row);
    if (!rule)
        return 0;
    return int(std::count_if(firewall.rules.begin(), firewall.rules.begin() + row,
                             [&](const FLRule& other) { return other.name == rule->name; }));
}

std::optional<int> findRule(const FLFirewall& firewall, const FixedText<128>& name, int occurrence)
{
    for (int row = 0; row < firewall.rules.count(); ++row) {
        // The occurrence is lowered only on a matching name. In A, B, A the search for A with
        // occurrence 1 passes row 0 and returns 2.
        if (firewall.rules[row].name == name && occurrence-- == 0)
            return row;
    }
    return {};
}

template <class Object>
int findObjectAgain(const RecordList<Object>& objects, int index, const FixedText<64>& name)
{
    // The remembered index is tried first, so an object that has not moved is preferred to an
    // earlier namesake.
    if (const Object* object = objects.at(index); object && object->name == name)
        return index;
    return objects.indexOf([&](const Object& object) { return object.name == name; });
}

template <class Object>
bool isObjectInUse(const Object& object, int index, const FLFirewall& firewall)
{
    // `index` must be the object's present position in its list, as the rules refer to it by that
    // number.
    return object.useCount != 0 || std::ranges::any_of(firewall.rules, [&](const FLRule& rule) {
               return rule.*referenceTo<Object>() == index;
           });
}

template <class Object>
std::optional<int> deleteObject(RecordList<Object>& objects, FLFirewall& firewall, int index, const FixedText<64>& name)
{
    const int found = findObjectAgain(objects, index, name);
    // The test for -1 has to come first, since the others index the list with `found`.
    if (found < 0 || objects[found].isPredefined() || isObjectInUse(objects[found], found, firewall))
        return {};
    objects.removeAtIndex(found);
    for (FLRule& rule : firewall.rules) {
        // After object 3 is deleted, a reference to 5 becomes 4 and one to 2 stays. None equals 3,
        // because an object in use was turned away above.
        if (quint16& reference = rule.*referenceTo<Object>(); reference > found)
            --reference;
    }
    return found;
}

// The template bodies stand in this source file, so other files can link only to the kinds
// instantiated here.
template int findObjectAgain(const RecordList<FLNetwork>&, int, const FixedText<64>&);
template bool isObjectInUse(const FLNetwork&, int, const FLFirewall&);
template std::optional<int> deleteObject(RecordList<FLNetwork>&, FLFirewall&, int, const FixedText<64>&);
template int findObjectAgain(const RecordList<FLService>&, int, const FixedText<64>&);
template bool isObjectInUse(const FLService&, int, const FLFirewall&);
template std::optional<int> deleteObject(RecordList<FLService>&, FLFirewall&, int, const FixedText<64>&);
template int findObjectAgain(const RecordList<FLInterface>&, int, const FixedText<64>&);
template bool isObjectInUse(const FLInterface&, int, const FLFirewall&);
template std::optional<int> deleteObject(RecordList<FLInterface>&, FLFirewall&, int, const FixedText<64>&);

} // namespace fenlock
