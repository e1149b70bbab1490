#pragma once

// What the rule list does to the records, without any widget. Indexes into the warehouse come from outside: an object
// that is missing is shown blank and is not counted.

#include "model/records/Firewall.h"
#include "model/records/Settings.h"
#include "model/records/Warehouse.h"

#include <QList>

#include <optional>

namespace fenlock {

/// The rules that a mode shows: the custom firewall in Customized mode, else the predefined firewall of that index.
/// Null for a mode that names neither.
const FLFirewall* displayedFirewall(FirewallMode mode, const FLFirewall& custom, const PredefinedFirewalls& predefined);

/// Where added rules go: after the last selected row, or at the end when none is selected.
int insertionRow(const QList<int>& selectedRows, int ruleCount);

/// A rule uses its network and its service once; interfaces are not counted.
void countRule(FLNAndSWarehouse& warehouse, const FLRule& rule);
void uncountRule(FLNAndSWarehouse& warehouse, const FLRule& rule);

/// The rule at `row` takes the place of `old`, and the use counts move with it.
void replaceRule(FLFirewall& firewall, FLNAndSWarehouse& warehouse, int row, FLRule rule);

/// Removes and uncounts the rules of these rows. Rows that do not exist are passed over.
void removeRules(FLFirewall& firewall, FLNAndSWarehouse& warehouse, QList<int> rows);

/// Moves one rule so that it then stands at `to`. Nothing is counted.
void moveRule(FLFirewall& firewall, int from, int to);

/// Inserts copies of `rules` from `row` on, each under a fresh name of `pattern` (see `uniqueRuleName`), and counts
/// those that the firewall took. Returns their rows.
QList<int> insertRules(FLFirewall& firewall, FLNAndSWarehouse& warehouse, const FLFirewall& rules, int row,
                       const QString& pattern);

/// The first of `pattern` filled with 1, 2, 3 ... that no rule of `firewall` has as its name, byte for byte once cut
/// to the name field. A pattern without an integer conversion gets the number appended.
QString uniqueRuleName(const FLFirewall& firewall, const QString& pattern);

/// Which of the rules with the same name the rule at `row` is: 0 for the first.
int occurrenceOfRule(const FLFirewall& firewall, int row);

/// The row of the rule that has this name and occurrence, if there is one.
std::optional<int> findRule(const FLFirewall& firewall, const FixedText<128>& name, int occurrence);

/// The index of the warehouse object that stood at `index` under `name`: there still, or else the first object of
/// that name, since a fetch may have moved it. -1 when there is none.
template <class Object>
int findObjectAgain(const RecordList<Object>& objects, int index, const FixedText<64>& name);

/// An object is in use while its count says so, or while a rule of `firewall` names it: the counts of interfaces come
/// only from the daemon.
template <class Object>
bool isObjectInUse(const Object& object, int index, const FLFirewall& firewall);

/// Deletes the object that stood at `index` under `name`, found again as `findObjectAgain` does, and lowers by one
/// every index by which a rule of `firewall` names a later object of the same list. Returns the index that the object
/// had; none, and nothing changes, when it is gone, predefined or in use.
template <class Object>
std::optional<int> deleteObject(RecordList<Object>& objects, FLFirewall& firewall, int index,
                                const FixedText<64>& name);

} // namespace fenlock
