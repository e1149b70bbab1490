/*
 * Adds to the common host list pane what blocked hosts need: a box that switches a permanent entry
 * on or off, the reason for the block, and the move to the trusted group. Changes are made in the
 * cached stop list first and then sent with push. The move touches both lists, so it sends the
 * stop list before it adds the host to the other one.
 */
#include "protection/antivandal/FLStopListController.h"

namespace fenlock {
namespace {

std::vector<TableColumn> stopListColumns()
{
    return {
        {.identifier = "status", .title = {}, .width = 28, .kind = TableColumn::CheckBox, .minWidth = 28},
        {.identifier = "reason", .title = {}, .width = 28, .kind = TableColumn::Picture, .minWidth = 28},
        {.identifier = "address", .title = text("Address", "Antivandal"), .width = 160, .grows = true},
        {.identifier = "delay", .title = text("Time Left", "Antivandal"), .width = 120},
    };
}

} // namespace

FLStopListController::FLStopListController(PaneContext& context)
    : HostListPane(context, stopListColumns(), [this](int row, bool on) { switchHost(row, on); })
{
    converter_.initAll();
    tableMenu_->addSeparator();
    addCommand(
        tableMenu_, text("Move to Trusted Group", "Antivandal"), [this] { switchToTrustedGroup(); },
        [this] { return !locked() && selectedRow().has_value() && records().gFriendList.mayBeSent(); });
}

// A click on the status box ends up here from the table model. Entries with an end date are left
// as they are.
void FLStopListController::switchHost(int row, bool on)
{
    FLStopListItem* item = list()->items.at(row);
    if (locked() || !item || item->endDate != permanentHost)
        return;
    item->flags.set(FLStopListItem::Flag::Disabled, !on);
    push();
    // The panel shows the selected host, so it is refreshed only when that is the row just
    // switched.
    if (selectedRow() == row)
        updateInformationPanel();
}

std::optional<QString> FLStopListController::refusal(quint32 address, quint32 mask) const
{
    return stopListRefusal(
        context().interfaces.containsIPAddressWithJokerMask(address, mask), mask,
        FLAntivandalUtilities::listContainingIPAddress(*records().gStopList, *records().gFriendList, address));
}

void FLStopListController::showReason(const FLStopListItem& item)
{
    // The reason is stored as a number that doubles as a log kind, so the log converter can name
    // it. A kind without a text gives an empty reason.
    const FLLogRecord record{.kind = LogKind(quint16(item.reason))};
    QString reason = converter_.kindToString(record).value_or(QString());
    // The record has no text to put in the template's place for it.
    if (reason.endsWith("(%@)"))
        reason.chop(5);
    form_.IBreason_->setText(reason);
}

void FLStopListController::switchToTrustedGroup()
{
    const std::optional<int> row = selectedRow();
    // Half a move would leave the host neither blocked nor trusted.
    if (locked() || !row || !records().gFriendList.mayBeSent())
        return;
    // A copy, because the entry itself is removed on the next line and its values are still needed
    // for the trusted group.
    const FLStopListItem moved = list()->items[*row];
    // The host leaves the stop list before the check below, which looks through both lists.
    list()->items.removeAtIndex(*row);
    if (FLAntivandalUtilities::listContainingIPAddress(*list(), *records().gFriendList, moved.address) ==
        ListMembership::TrustedGroup) {
        // The trusted group has the host already: it stays blocked, at the end of the list, and nothing is sent.
        list()->items.add(moved);
        reloadArray();
        return;
    }
    // A host that the daemon still blocks is not trusted as well.
    if (push({event(LogKind::HostUnblocked, moved)}) != PortStatus::Success) {
        reloadArray();
        return;
    }
    // The end date goes along unchanged, so a host with an hour left stays trusted for that hour
    // and a permanent one stays permanent.
    records().gFriendList->items.add({.address = moved.address,
                                      .mask = moved.mask,
                                      .endDate = moved.endDate,
                                      .dateAdded = moved.dateAdded,
                                      .comment = moved.comment});
    records().MPSetFriendList({frontEndEvent(LogKind::HostTrusted, moved.address, moved.mask)});
    sortArray();
}

} // namespace fenlock
