#pragma once

// The ready-made sets of rules of the list "RuleSets", and how they go into the custom firewall.

#include "model/records/Firewall.h"
#include "model/records/Warehouse.h"

#include <QVariant>

namespace fenlock {

struct RuleSet {
    QString title;
    /// Their allow flag is the user's choice, made when they are added.
    std::vector<FLRule> rules;
    /// What is wrong with the first entry that is not a rule; such a set cannot be added.
    QString fault;
};

/// Reads every set that has a title. A list that is not an array of sets gives none.
std::vector<RuleSet> readRuleSets(const QVariant& list);

/// Why these sets cannot go into the firewall as they stand: a damaged entry, or a rule that names an object that the
/// warehouse lacks. Empty when they can.
QString faultOfRuleSets(const std::vector<const RuleSet*>& sets, const FLNAndSWarehouse& warehouse);

/// Whether a rule of these sets has the name of a rule of the firewall, byte for byte once cut to the name field.
bool ruleSetsClash(const std::vector<const RuleSet*>& sets, const FLFirewall& firewall);

/// Inserts the rules of the sets from `row` on (past the end, they are appended), each allowing or denying, and
/// counts each as a use of its network and its service. A rule that cannot be inserted is left out and the others go
/// in. Returns the number inserted.
int insertRuleSets(const std::vector<const RuleSet*>& sets, bool allow, FLFirewall& firewall,
                   FLNAndSWarehouse& warehouse, int row);

} // namespace fenlock
