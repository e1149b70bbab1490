#pragma once

#include "model/records/Firewall.h"
#include "model/records/Warehouse.h"

#include <QList>

namespace fenlock {

/// The name of a warehouse object, or nothing when the index names none.
QString nameOfObject(const auto& list, int index)
{
    const auto* object = list.at(index);
    return object ? object->name.toString() : QString();
}

/// The rule's two sides: network 0 and the rule's network, in the order of the traffic.
struct RuleSides {
    int source = 0;
    int destination = 0;
};
RuleSides sidesOf(const FLRule& rule);

/// The rules of these rows as text, a line each, in the order given: number, state, name, the two sides, the service
/// and the action. Rows that do not exist are passed over.
QString ruleText(const FLFirewall& firewall, const FLNAndSWarehouse& warehouse, const QList<int>& rows);

} // namespace fenlock
