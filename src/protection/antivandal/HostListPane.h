#pragma once

#include "model/records/LogRecord.h"
#include "protection/antivandal/FLHostListController.h"
#include "protection/antivandal/HostEditorController.h"
#include "protection/antivandal/HostListModel.h"
#include "protection/antivandal/HostListPrintView.h"
#include "protection/antivandal/hosts/HostMembership.h"

namespace fenlock {

/// What tells the two host lists apart.
template <class Item>
struct HostListTraits;

template <>
struct HostListTraits<FLStopListItem> {
    static constexpr HostListKind kind = HostListKind::StopList;
    static constexpr LogKind added = LogKind::HostBlocked;
    static constexpr LogKind removed = LogKind::HostUnblocked;
    static constexpr const char* event = frontEnd::stopListChanged;
    static constexpr const char* autosaveName = "StopListArray";
    static constexpr const char* sortColumnKey = "Sorted StopList Column Name";
    static constexpr const char* sortDirectionKey = "Sort StopList Direction";
    static constexpr const char* refusalTitle = "The IP address was not added to the Stop List.";
    static constexpr const char* notRead = "The Stop List could not be read from the firewall daemon.";
    using PrintView = FLStopListPrintView;

    static Cached<FLStopList>& cached(RecordCache& records) { return records.gStopList; }
    static PortStatus push(RecordCache& records, const ChangeLog& log) { return records.MPSetStopList(log); }
    static void fetch(RecordCache& records) { records.MPGetStopList(); }

    static void sort(FLStopList& list, const SortOrder& order)
    {
        const StopListColumn column = order.column == "address" ? StopListColumn::Address
                                      : order.column == "delay" ? StopListColumn::EndDate
                                                                : StopListColumn::Reason;
        FLStopListQuickSort(list.items, order.ascending ? Qt::AscendingOrder : Qt::DescendingOrder, column);
    }

    static FLStopListItem newItem(quint32 address, quint32 mask, qint32 now)
    {
        return {.address = address,
                .mask = mask,
                .endDate = permanentHost,
                .dateAdded = now,
                .reason = quint32(LogKind::HostBlocked)};
    }
};

template <>
struct HostListTraits<FLFriendListItem> {
    static constexpr HostListKind kind = HostListKind::TrustedGroup;
    static constexpr LogKind added = LogKind::HostTrusted;
    static constexpr LogKind removed = LogKind::HostUntrusted;
    static constexpr const char* event = frontEnd::friendListChanged;
    static constexpr const char* autosaveName = "FriendListArray";
    static constexpr const char* sortColumnKey = "Sorted FriendList Column Name";
    static constexpr const char* sortDirectionKey = "Sort FriendList Direction";
    static constexpr const char* refusalTitle = "The IP address was not added to the Trusted Group.";
    static constexpr const char* notRead = "The Trusted Group could not be read from the firewall daemon.";
    using PrintView = FLFriendListPrintView;

    static Cached<FLFriendList>& cached(RecordCache& records) { return records.gFriendList; }
    static PortStatus push(RecordCache& records, const ChangeLog& log) { return records.MPSetFriendList(log); }
    static void fetch(RecordCache& records) { records.MPGetFriendList(); }

    static void sort(FLFriendList& list, const SortOrder& order)
    {
        FLFriendListQuickSort(list.items, order.ascending ? Qt::AscendingOrder : Qt::DescendingOrder,
                              order.column == "delay" ? FriendListColumn::EndDate : FriendListColumn::Address);
    }

    static FLFriendListItem newItem(quint32 address, quint32 mask, qint32 now)
    {
        return {.address = address, .mask = mask, .endDate = permanentHost, .dateAdded = now};
    }
};

/// Everything that the stop list and the trusted group do alike with their records: sorting, adding, editing,
/// removing, dropping, the duration commands, the look-ups, printing and fetching anew.
template <class Item>
class HostListPane : public FLHostListController {
public:
    using Traits = HostListTraits<Item>;
    using List = ItemList<Item>;

    void initTabViewValues() override;

    /// Adds a host for good from another pane, or says in a sheet on `window` why not.
    void addFromElsewhere(quint32 address, quint32 mask, QWidget* window);

    /// Sorts the cached list as the header says, and keeps the selection.
    void sortArray();

protected:
    HostListPane(PaneContext& context, std::vector<TableColumn> columns,
                 std::function<void(int row, bool on)> switched = {});

    Cached<List>& list() const { return Traits::cached(records()); }
    bool isRead() const override { return list().isLoaded(); }
    std::optional<int> selectedRow() const { return form_.IBarray_->selectedRow(); }
    /// The entry of the one selected row.
    Item* selectedItem() const;

    /// Shows the list's entries in the order they are in, after a change that sorts nothing.
    void reloadArray() { model_.reloadData(); }
    /// Sends the list, and then what `log` tells of the change, unless the list did not go out.
    PortStatus push(const ChangeLog& log = {}) const { return Traits::push(records(), log); }
    /// The log record that tells the daemon of a host added or removed.
    static FLLogRecord event(LogKind kind, const Item& item);
    /// Appends an entry, and notes in `log` that it was added.
    void append(Item item, ChangeLog& log);
    void selectHost(quint32 address, quint32 mask);

    void updateInformationPanel() override;
    void animateTimeLeft() override;
    void print() override;

    /// What the stop list adds to the information view.
    virtual void showReason(const Item&) {}
    /// Whether a route can be traced to the host of the row.
    virtual bool canTrace(const Item&) const { return true; }
    /// Why a host that is dropped, or added from elsewhere, is refused; none when it is taken.
    virtual std::optional<QString> refusal(quint32 address, quint32 mask) const = 0;

    QMenu* tableMenu_ = nullptr;

private:
    void buildMenus();
    void addDurationCommands(QMenu* menu);
    void addLookUpCommands(QMenu* menu);
    bool oneDatedRow() const;

    void addHost();
    void editHost();
    void removeHosts();
    void removeSelectedEntries();
    void dropHosts(const QString& text);
    void extendDuration(qint64 seconds) { changeDuration(seconds); }
    void shortenDuration(qint64 seconds) { changeDuration(-seconds); }
    void changeDuration(qint64 seconds);
    void findDomainInfo();
    void findRoute();
    void listChanged();

    HostListModel<Item> model_;
    HostEditorController editor_;
};

} // namespace fenlock
