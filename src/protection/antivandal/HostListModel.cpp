/*
 * Presents a cached host list to the table as cells, row identities and copied text. It reads the
 * cached record directly and keeps no rows of its own. Clicks on the status box and dropped text
 * are checked here and then handed to the two callbacks, so the model itself never changes the
 * list.
 */
#include "protection/antivandal/HostListModel.h"

#include "model/address/TFIPAddressWithMask.h"
#include "platform/Clock.h"
#include "protection/antivandal/hosts/HostText.h"
#include "protection/antivandal/hosts/HostTimes.h"

#include <QMimeData>

namespace fenlock {

// The list is held by reference and must outlive the model. Without a `switched` callback no box
// can be clicked.
template <class Item>
HostListModel<Item>::HostListModel(Cached<List>& list, std::vector<TableColumn> columns,
                                   std::function<void(const QString&)> dropped,
                                   std::function<void(int row, bool on)> switched)
    : TableModel(std::move(columns)), list_(list), dropped_(std::move(dropped)), switched_(std::move(switched))
{
}

template <class Item>
Cell HostListModel<Item>::cell(int row, const TableColumn& column) const
{
    const Item& item = itemAt(row);
    if (column.identifier == "address")
        return {TFIPAddressWithMask(item.address, item.mask).stringValue()};
    if (column.identifier == "delay")
        return {FLAntivandalUtilities::timeLeft(item.endDate, preciseTime())};
    // Compiled for the stop list alone, so the trusted group's item type needs neither isEnabled
    // nor isManual.
    if constexpr (std::is_same_v<Item, FLStopListItem>) {
        // A dated entry is always on: it has no box to click.
        if (column.identifier == "status" && item.endDate == permanentHost)
            return {.text = text(item.isEnabled() ? "Blocking" : "Not blocking", "Antivandal"),
                    .checked = item.isEnabled()};
        if (column.identifier == "reason")
            return item.isManual() ? Cell{text("Added by you", "Antivandal"), "Stop List Manual"}
                                   : Cell{text("Added after an attack", "Antivandal"), "Stop List Auto"};
    }
    // A column that no test above has answered stays empty, as does the status of a dated entry.
    return {};
}

// Built from address and mask, so a host keeps its identity when its comment or end date changes,
// or when it moves to another row. Address 0x0a000001 with mask 0xffffff00 gives
// "0a000001/ffffff00".
template <class Item>
QString HostListModel<Item>::identity(int row) const
{
    const Item& item = itemAt(row);
    return QString::asprintf("%08x/%08x", item.address, item.mask);
}

template <class Item>
QString HostListModel<Item>::textOfRows(const QList<int>& rows) const
{
    std::vector<HostLine> hosts;
    for (const int row : rows) {
        const Item& item = itemAt(row);
        hosts.push_back({item.address, item.mask, item.comment.toString()});
    }
    return hostListText(hosts);
}

template <class Item>
bool HostListModel<Item>::shouldEdit(int row, const TableColumn& column) const
{
    // The test for the callback also protects setChecked, which calls it only after asking here.
    return column.identifier == "status" && switched_ && itemAt(row).endDate == permanentHost;
}

template <class Item>
void HostListModel<Item>::setChecked(int row, const TableColumn& column, bool checked)
{
    if (shouldEdit(row, column))
        switched_(row, checked);
}

template <class Item>
bool HostListModel<Item>::validateDrop(const QMimeData& data) const
{
    // Until the record is loaded there is no list that dropped hosts could join, so the drop is
    // turned down.
    return data.hasText() && list_.isLoaded();
}

template <class Item>
bool HostListModel<Item>::acceptDrop(const QMimeData& data)
{
    if (!data.hasText())
        return false;
    dropped_(data.text());
    return true;
}

// The templates are defined in this source file, so the two item types in use are instantiated
// here. A list of another type would need its own line, or its users would fail to link.
template class HostListModel<FLStopListItem>;
template class HostListModel<FLFriendListItem>;

} // namespace fenlock
