/*
 * Backs the two tables of the editor with records that are changed in place. For an edited cell,
 * textShouldEndEditing can refuse the text, and setText stores it and restores the order of the
 * rows. Rows of ServiceTable lead to services through slots_, while rows of PortTable are indexes
 * into the port list itself.
 */
#include "monitoring/traffic/GaugeEditorTables.h"

#include "kit/prompts/Alert.h"
#include "model/address/Formatters.h"
#include "monitoring/traffic/GaugeServices.h"

#include <QApplication>

namespace fenlock {
namespace {

void refuseDuplicate(const char* title, const char* message)
{
    beep();
    runAlert(QApplication::activeWindow(), {text(title, "Gauges"), text(message, "Gauges"), {}, Alert::Warning});
}

} // namespace

ServiceTable::ServiceTable(FLMonitoredServicesBase& base)
    : TableModel({{.identifier = "Name", .title = text("Name", "Gauges"), .width = 220, .editable = true}}), base_(base)
{
}

void ServiceTable::relist()
{
    slots_ = listedSlots(base_);
    reloadData();
}

Cell ServiceTable::cell(int row, const TableColumn&) const
{
    return {.text = serviceAt(row).name, .emphasis = isProtected(serviceAt(row)) ? Cell::Strong : Cell::Normal};
}

bool ServiceTable::shouldEdit(int row, const TableColumn&) const
{
    return !isProtected(serviceAt(row));
}

bool ServiceTable::textShouldEndEditing(int row, const TableColumn&, const QString& typed)
{
    if (typed.isEmpty())
        return false;
    // The row's own slot is left out, so its old name can be typed again. Case counts: "web" is
    // accepted beside "Web".
    const bool taken = std::ranges::any_of(
        slots_, [&](int slot) { return slot != slots_[row] && base_.services[slot].name == typed.toUtf8(); });
    if (taken)
        refuseDuplicate("This name is already in use.", "Please set another name.");
    return !taken;
}

void ServiceTable::setText(int row, const TableColumn&, const QString& typed)
{
    renameService(serviceAt(row), typed);
    // Names decide the order, so the row may move.
    relist();
}

PortTable::PortTable()
    : TableModel({{.identifier = "Ports",
                   .title = text("Ports", "Gauges"),
                   .width = 130,
                   .editable = true,
                   .formatter = std::make_shared<TFUnsignedShortFormatter>()}})
{
}

void PortTable::setService(FLMonitoredService* service)
{
    service_ = service;
    // Only the flag is cleared: a placeholder stays in the old service's ports unless
    // dropPlaceholder was called before.
    hasPlaceholder_ = false;
    reloadData();
}

bool PortTable::canChange() const
{
    return service_ && !isProtected(*service_);
}

bool PortTable::addPlaceholder()
{
    // Needs a service to be set.
    hasPlaceholder_ = service_->ports.add(placeholderPort(service_->ports));
    reloadData();
    return hasPlaceholder_;
}

void PortTable::dropPlaceholder()
{
    // The placeholder is the last row until setText sorts it in. A second call does nothing.
    if (std::exchange(hasPlaceholder_, false))
        removePorts({numberOfRows() - 1});
}

void PortTable::removePorts(const QList<int>& rows)
{
    // Goes backwards through ascending rows, because a removal moves the later ports up: for {1,
    // 3}, removing 1 first would make 3 mean the old row 4.
    std::for_each(rows.rbegin(), rows.rend(), [this](int row) { service_->ports.removeAtIndex(row); });
    reloadData();
}

bool PortTable::textShouldEndEditing(int row, const TableColumn&, const QString& typed)
{
    if (typed.isEmpty())
        return false;
    const quint16 port = typed.toUShort();
    const bool unchanged = !hasPlaceholder_ && port == service_->ports[row];
    const bool taken = !unchanged && std::ranges::count(service_->ports, port) > 0;
    if (taken)
        refuseDuplicate("This port is already in the list", "You need to enter a new value.");
    return !taken;
}

void PortTable::setText(int row, const TableColumn&, const QString& typed)
{
    // The row now holds a real port. Were the flag left set, dropPlaceholder would remove whatever
    // is last after the sort: with 110 typed below 80 and 443, that is 443.
    hasPlaceholder_ = false;
    service_->ports[row] = typed.toUShort();
    std::ranges::sort(service_->ports);
    refresh();
}

} // namespace fenlock
