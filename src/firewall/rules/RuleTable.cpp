/*
 * Presents the rules of the firewall in force as table rows, looking them up in the record cache
 * on each call. The row count depends on the needed records having been read, and the cells rely
 * on that count. Pictures of networks and services come from the icon list given at construction.
 * Edits do not touch the records here: a click in the State column or a drag leaves as a signal,
 * and whoever receives it applies the change.
 */
#include "firewall/rules/RuleTable.h"

#include "firewall/rules/list/RuleEdits.h"
#include "firewall/rules/list/RuleText.h"

namespace fenlock {
namespace {

const TableColumn numberColumn{
    .identifier = "Number", .title = text("#", "Firewall"), .width = 36, .alignment = Qt::AlignRight};
const TableColumn stateColumn{
    .identifier = "State", .title = text("State", "Firewall"), .width = 48, .kind = TableColumn::Picture};

// Only the number and the name take this emphasis, so an inactive rule is recognized by those two
// cells.
Cell::Emphasis emphasisOf(const FLRule& rule)
{
    return rule.flags.has(RuleFlag::Active) ? Cell::Strong : Cell::Dimmed;
}

} // namespace

RuleTable::RuleTable(RecordCache& records, QVariant icons)
    : TableModel({
          numberColumn,
          {.identifier = "Name", .title = text("Name", "Firewall"), .width = 150, .grows = true},
          {.identifier = "Direction",
           .title = text("Direction", "Firewall"),
           .width = 60,
           .kind = TableColumn::Picture},
          {.identifier = "Log", .title = text("Log", "Firewall"), .width = 40, .kind = TableColumn::Picture},
          stateColumn,
          {.identifier = "Source",
           .title = text("Source", "Firewall"),
           .width = 130,
           .kind = TableColumn::PictureAndText,
           .clipsText = true,
           .grows = true},
          {.identifier = "Destination",
           .title = text("Destination", "Firewall"),
           .width = 130,
           .kind = TableColumn::PictureAndText,
           .clipsText = true,
           .grows = true},
          {.identifier = "Service",
           .title = text("Service", "Firewall"),
           .width = 130,
           .kind = TableColumn::PictureAndText,
           .clipsText = true,
           .grows = true},
          {.identifier = "Interface", .title = text("Interface", "Firewall"), .width = 110, .clipsText = true},
      }),
      records_(records),
      firewallIcons_(icons.toStringList())
{
}

// The choice is made anew on each call, so a pointer kept across a change of mode may show the
// wrong firewall.
const FLFirewall* RuleTable::displayedFirewall() const
{
    return fenlock::displayedFirewall(records_.gSettings->firewallMode, *records_.gFirewall,
                                      *records_.gPredefinedFirewall);
}

bool RuleTable::isCustomized() const
{
    return records_.gSettings->firewallMode == FirewallMode::Customized;
}

bool RuleTable::isRead() const
{
    // The settings come first because the mode is read from them below; without them neither
    // branch would mean anything.
    if (!records_.gSettings.isLoaded() || !records_.gWarehouse.isLoaded())
        return false;
    return isCustomized() ? records_.gFirewall.isLoaded()
                          : records_.isPredefinedFirewallRead(int(records_.gSettings->firewallMode));
}

int RuleTable::numberOfRows() const
{
    // Unread records and a mode without a firewall both end in zero rows, so no caller needs to
    // tell them apart.
    const FLFirewall* firewall = isRead() ? displayedFirewall() : nullptr;
    return firewall ? firewall->rules.count() : 0;
}

Cell RuleTable::cell(int row, const TableColumn& column) const
{
    // The firewall is not tested for null here: `row` must be one that numberOfRows() counted,
    // which implies that a firewall is there.
    const FLRule& rule = displayedFirewall()->rules[row];
    const FLNAndSWarehouse& warehouse = *records_.gWarehouse;
    const QString& identifier = column.identifier;
    if (identifier == "Number")
        return {.text = QString::number(row + 1), .emphasis = emphasisOf(rule)};
    if (identifier == "Name")
        return {.text = rule.name.toString(), .emphasis = emphasisOf(rule)};
    if (identifier == "Direction")
        return {.text = text("Between", "Firewall"), .picture = "horizontal_arrow"};
    if (identifier == "Log") {
        if (!rule.flags.has(RuleFlag::Log))
            return {};
        return {.text = text("Logged", "Firewall"), .picture = "Record"};
    }
    if (identifier == "State") {
        // A checked State cell means deny. setChecked() turns this round again: clicking an
        // allowed rule passes checked = true and emits allow = false.
        const bool allows = rule.flags.has(RuleFlag::Allow);
        return {
            .text = text(allows ? "Allow" : "Deny", "Firewall"), .picture = allows ? "Go" : "Stop", .checked = !allows};
    }
    if (identifier == "Source")
        return networkCell(sidesOf(rule).source);
    if (identifier == "Destination")
        return networkCell(sidesOf(rule).destination);
    if (identifier == "Service") {
        // The index comes from the rule and may name no service; the cell is then blank.
        const FLService* service = warehouse.services.at(rule.service);
        return service ? Cell{.text = service->name.toString(), .picture = iconOf(*service)} : Cell{};
    }
    // Reached by the one remaining column, Interface. A new column needs its own branch above, or
    // it would show the interface's name.
    return {.text = nameOfObject(warehouse.interfaces, rule.interface)};
}

Cell RuleTable::networkCell(int index) const
{
    const FLNetwork* network = records_.gWarehouse->networks.at(index);
    if (!network)
        return {};
    // Network 0 stands for this side of the traffic in every rule, and it gets a fixed picture
    // instead of its own icon.
    return {.text = network->name.toString(), .picture = index == 0 ? QString("Network Mac") : iconOf(*network)};
}

QString RuleTable::iconOf(const auto& object) const
{
    // QStringList::value() gives an empty string for an index outside the list, so an unknown icon
    // number leaves the picture empty.
    return firewallIcons_.value(object.icon);
}

// The same name may stand twice, so its place among its namesakes is part of the identity.
QString RuleTable::identity(int row) const
{
    const FLFirewall& firewall = *displayedFirewall();
    // Two rules called "Web" become "Web\n0" and "Web\n1". Moving another rule past them leaves
    // both identities unchanged, which a plain row number would not.
    return firewall.rules[row].name.toString() + '\n' + QString::number(occurrenceOfRule(firewall, row));
}

bool RuleTable::shouldSelectRow(int) const
{
    // Rules of the predefined firewalls cannot be selected, nor can custom ones while the table is
    // locked.
    return isCustomized() && !isLocked();
}

QString RuleTable::textOfRows(const QList<int>& rows) const
{
    const FLFirewall* firewall = displayedFirewall();
    return firewall ? ruleText(*firewall, *records_.gWarehouse, rows) : QString();
}

bool RuleTable::shouldDragRows(const QList<int>& rows) const
{
    // The lock refuses a drag of exactly one row; a drag of several rows passes this test.
    return !(isLocked() && rows.size() == 1);
}

bool RuleTable::shouldEdit(int, const TableColumn& column) const
{
    return isCustomized() && column.identifier == "State";
}

void RuleTable::setChecked(int row, const TableColumn& column, bool checked)
{
    // Asks shouldEdit() again, so that no signal goes out for another column or for a predefined
    // firewall.
    if (shouldEdit(row, column))
        emit ruleBehaviorClicked(row, !checked);
}

QString RuleTable::reorderType() const
{
    // Outside Customized mode the type is a null string, since only the custom firewall's rules
    // have an order to change.
    return isCustomized() ? ruleType : QString();
}

void RuleTable::reorder(int from, int to)
{
    emit ruleMoved(from, to);
}

} // namespace fenlock
