/*
 * Runs the table of one host list, the stop list or the trusted group, with the differences taken
 * from the traits of the item type. Buttons, menus, drops and other panes change the cached list
 * in place, and the changed list is then pushed together with a log of hosts added or removed. The
 * list can be exchanged while an editor or a question is open, so the generation noted beforehand
 * is compared with the present one before anything is changed. A notice from the daemon takes the
 * other way, through listChanged, which fetches and sorts anew. Sorting moves entries, so a host
 * is found again by address and mask, not by its old row.
 */
#include "protection/antivandal/HostListPane.h"

#include "kit/prompts/Alert.h"
#include "model/address/TFIPAddressWithMask.h"
#include "platform/Clock.h"
#include "protection/antivandal/hosts/HostMembership.h"
#include "protection/antivandal/hosts/HostText.h"
#include "protection/filters/shared/ConfigurationSwitched.h"
#include "protection/filters/shared/RemoveRows.h"

namespace fenlock {
namespace {

QString antivandal(const char* key)
{
    return text(key, "Antivandal");
}

/// The lengths by which the duration of a dated host can be changed.
struct DurationStep {
    const char* extend;
    const char* shorten;
    // Positive for both directions; shortenDuration turns the sign.
    qint64 seconds;
};

constexpr std::array durationSteps{
    DurationStep{"Extend by One Hour", "Shorten by One Hour", 3600},
    DurationStep{"Extend by One Day", "Shorten by One Day", 86400},
    DurationStep{"Extend by One Week", "Shorten by One Week", 604800},
};

} // namespace

template <class Item>
HostListPane<Item>::HostListPane(PaneContext& context, std::vector<TableColumn> columns,
                                 std::function<void(int row, bool on)> switched)
    : FLHostListController(context, Traits::kind),
      model_(
          Traits::cached(context.records), std::move(columns), [this](const QString& text) { dropHosts(text); },
          std::move(switched)),
      editor_(context, Traits::kind)
{
    FLTableView* table = form_.IBarray_;
    table->setTableModel(&model_);
    table->header()->setAutosaveName(context.defaults, Traits::autosaveName);
    table->header()->enableSorting({"address", false}, context.defaults,
                                   {Traits::sortColumnKey, Traits::sortDirectionKey, true});
    // A new sort order rearranges the records themselves, which can carry the selected rows out of
    // sight.
    connect(table->header(), &ListHeader::sortOrderChanged, this, [this, table] {
        sortArray();
        table->scrollSelectedRowsToVisibility();
    });
    connect(table, &ListView::doubleAction, this, [this] {
        if (!locked())
            editHost();
    });
    connect(form_.IBadd_, &QPushButton::clicked, this, &HostListPane::addHost);
    connect(form_.IBedit_, &QPushButton::clicked, this, &HostListPane::editHost);
    connect(form_.IBremove_, &QPushButton::clicked, this, &HostListPane::removeHosts);
    buildMenus();
    attachTable();
    context.observeDaemon(Traits::event, this, [this] { listChanged(); });
}

template <class Item>
void HostListPane<Item>::buildMenus()
{
    FLTableView* table = form_.IBarray_;
    tableMenu_ = table->newMenu();
    const auto unlocked = [this] { return !locked(); };
    addCommand(
        tableMenu_, text("Edit…"), [this] { editHost(); },
        [this, unlocked] { return unlocked() && selectedRow().has_value(); });
    addCommand(
        tableMenu_, text("Remove…"), [this] { removeHosts(); },
        [unlocked, table] { return unlocked() && table->numberOfSelectedRows() > 0; });
    addCommand(
        tableMenu_, text("Copy"), [this] { copy(); }, [table] { return table->numberOfSelectedRows() > 0; });
    tableMenu_->addSeparator();
    addDurationCommands(tableMenu_);
    tableMenu_->addSeparator();
    addLookUpCommands(tableMenu_);

    // The form's own menus get the same commands as the table's menu, so the conditions for both
    // are kept in one place.
    addLookUpCommands(&form_.addressMenu_);
    addDurationCommands(&form_.durationMenu_);
}

template <class Item>
void HostListPane<Item>::addDurationCommands(QMenu* menu)
{
    for (const DurationStep& step : durationSteps) {
        addCommand(
            menu, antivandal(step.extend), [this, step] { extendDuration(step.seconds); },
            [this] { return !locked() && oneDatedRow(); });
    }
    for (const DurationStep& step : durationSteps) {
        addCommand(
            menu, antivandal(step.shorten), [this, step] { shortenDuration(step.seconds); },
            [this, step] {
                return !locked() && oneDatedRow() && selectedItem()->endDate - preciseTime() > step.seconds;
            });
    }
}

template <class Item>
void HostListPane<Item>::addLookUpCommands(QMenu* menu)
{
    // A mask of zero stands for a single address. A network has no one address to look up, so it
    // is left out.
    const auto oneHost = [this] {
        const Item* item = selectedItem();
        return item && item->mask == 0;
    };
    Command* whois = addCommand(
        menu, text("Find Domain Info", "Monitoring"), [this] { findDomainInfo(); },
        [this, oneHost] { return !navigator().whoisStatus() && oneHost(); });
    // The title follows the same status that disables the command, so the user can read why it is
    // grey.
    whois->setTitleSource([this] {
        return text(navigator().whoisStatus() ? "Find Domain Info (running)" : "Find Domain Info", "Monitoring");
    });
    // The order of the tests matters: oneHost() has to prove that there is a selected item before
    // it is dereferenced for canTrace().
    Command* route = addCommand(
        menu, text("Find Route", "Monitoring"), [this] { findRoute(); },
        [this, oneHost] { return !navigator().tracerouteStatus() && oneHost() && canTrace(*selectedItem()); });
    route->setTitleSource(
        [this] { return text(navigator().tracerouteStatus() ? "Find Route (running)" : "Find Route", "Monitoring"); });
    addCommand(
        menu, antivandal("Show in Large Type"), [this] { showBigHost(); },
        [this] { return selectedItem() != nullptr; });
}

template <class Item>
void HostListPane<Item>::initTabViewValues()
{
    form_.IBarray_->deselectAll();
    sortArray();
    updateReadState();
}

template <class Item>
void HostListPane<Item>::sortArray()
{
    // Rows noted before a sort may name other hosts after it, so callers look hosts up again. A
    // list of one entry or none needs no sort, but the table is reloaded all the same, since
    // entries may have come or gone.
    if (list()->items.count() > 1)
        Traits::sort(*list(), form_.IBarray_->header()->sortOrder());
    model_.reloadData();
}

// Gives null when selectedRow() has no row. The pointer leads into the cached list, so a change
// through it changes the record that push() sends, and it must not be kept across anything that
// sorts, fetches or removes.
template <class Item>
Item* HostListPane<Item>::selectedItem() const
{
    const std::optional<int> row = selectedRow();
    return row ? list()->items.at(*row) : nullptr;
}

template <class Item>
bool HostListPane<Item>::oneDatedRow() const
{
    const Item* item = selectedItem();
    return item && item->endDate != permanentHost;
}

template <class Item>
FLLogRecord HostListPane<Item>::event(LogKind kind, const Item& item)
{
    return frontEndEvent(kind, item.address, item.mask);
}

template <class Item>
void HostListPane<Item>::append(Item item, ChangeLog& log)
{
    // The record is logged only when the list took it. The event is made from the stored last
    // entry, because `item` has been moved from by then.
    if (list()->items.add(std::move(item)))
        log.push_back(event(Traits::added, list()->items[list()->items.count() - 1]));
}

template <class Item>
void HostListPane<Item>::selectHost(quint32 address, quint32 mask)
{
    if (const std::optional<int> row = rowOfHost(*list(), address, mask))
        form_.IBarray_->selectRow(*row);
}

// Whether the list was read is judged first, and refusal() is asked only if it was. Either reason
// ends in the sheet, with nothing changed or sent.
template <class Item>
void HostListPane<Item>::addFromElsewhere(quint32 address, quint32 mask, QWidget* window)
{
    // A list that was never read would not be sent, so the host would only seem to be in it.
    if (const std::optional<QString> reason = isRead() ? refusal(address, mask) : antivandal(Traits::notRead)) {
        showSheet(window, {antivandal(Traits::refusalTitle), *reason});
        return;
    }
    ChangeLog log;
    append(Traits::newItem(address, mask, qint32(currentTime())), log);
    push(log);
    sortArray();
}

template <class Item>
void HostListPane<Item>::addHost()
{
    if (locked() || !isRead())
        return;
    currentMode_ = Mode::Adding;
    const quint64 generation = list().generation();
    const std::optional<HostEditorValues> values = editor_.run(&form_, {});
    // The generation is tested before the values, so the user hears of the switch even after
    // cancelling the editor. The lock is tested again as well, since it may have closed while the
    // editor was open.
    if (list().generation() != generation) {
        informConfigurationSwitched(form_.IBarray_);
        return;
    }
    if (!values || locked())
        return;
    Item item = Traits::newItem(values->address, values->mask, values->dateAdded);
    item.endDate = values->endDate;
    item.comment = values->comment;
    ChangeLog log;
    append(std::move(item), log);
    // Sorting comes before selecting, because the new entry was appended at the end and gets its
    // final row only here.
    sortArray();
    form_.IBarray_->deselectAll();
    selectHost(values->address, values->mask);
    push(log);
}

template <class Item>
void HostListPane<Item>::editHost()
{
    const Item* selected = selectedItem();
    if (locked() || !selected)
        return;
    currentMode_ = Mode::Editing;
    // A copy is edited, because the entry behind `selected` may be moved or replaced while the
    // editor is open.
    Item edited = *selected;
    const quint32 savedAddress = edited.address;
    const quint32 savedMask = edited.mask;
    const quint64 generation = list().generation();
    const std::optional<HostEditorValues> values =
        editor_.run(&form_, HostEditorValues{edited.address, edited.mask, edited.endDate, edited.dateAdded,
                                             edited.comment.toString()});
    if (list().generation() != generation) {
        informConfigurationSwitched(form_.IBarray_);
        return;
    }
    if (!values || locked())
        return;

    edited.address = values->address;
    edited.mask = values->mask;
    edited.endDate = values->endDate;
    edited.dateAdded = values->dateAdded;
    edited.comment = values->comment;
    // Flags and reason are set for the stop list alone; the branch is left out when the template
    // is made for the trusted group. Giving an entry an end date switches it on again, while a
    // permanent one keeps its flag. The reason becomes HostBlocked whatever it was before.
    if constexpr (std::is_same_v<Item, FLStopListItem>) {
        if (edited.endDate != permanentHost)
            edited.flags.set(FLStopListItem::Flag::Disabled, false);
        edited.reason = quint32(LogKind::HostBlocked);
    }
    ChangeLog log;
    // The entry is sought under the address and mask it had before the edit, since the user may
    // have changed both. When it is found, it is replaced in its row and the log stays empty. When
    // it has gone in the meantime, the edited host is appended and logged as an added one.
    if (const std::optional<int> row = rowOfHost(*list(), savedAddress, savedMask)) {
        list()->items[*row] = std::move(edited);
    } else {
        append(std::move(edited), log);
    }
    sortArray();
    form_.IBarray_->deselectAll();
    selectHost(values->address, values->mask);
    push(log);
}

template <class Item>
void HostListPane<Item>::removeHosts()
{
    const int selected = form_.IBarray_->numberOfSelectedRows();
    if (locked() || selected == 0)
        return;
    const quint64 generation = list().generation();
    const Alert question =
        irreversible(text(selected == 1 ? "Remove one entry" : "Remove many entries", "Fenlock"), text("Remove"));
    // The rows are not captured here: removeSelectedEntries reads the selection once the answer is
    // in. Rows noted under another configuration would point at other hosts, so a changed
    // generation stops the removal whichever button was pressed.
    showSheet(form_.IBarray_, question, [this, generation](int button) {
        if (list().generation() != generation)
            informConfigurationSwitched(form_.IBarray_);
        else if (button == Alert::defaultButton && !locked())
            removeSelectedEntries();
    });
}

template <class Item>
void HostListPane<Item>::removeSelectedEntries()
{
    const QList<int> rows = form_.IBarray_->selectedRows();
    ChangeLog log;
    // Logging has to come before the removal, while the row numbers still fit. Once row 1 is gone,
    // the host of row 3 is found in row 2.
    for (const int row : rows)
        log.push_back(event(Traits::removed, list()->items[row]));
    removeRows(list()->items, rows);
    form_.IBarray_->deselectAll();
    model_.reloadData();
    push(log);
}

template <class Item>
void HostListPane<Item>::dropHosts(const QString& text)
{
    if (locked() || !isRead())
        return;
    const qint32 now = qint32(currentTime());
    ChangeLog log;
    bool first = true;
    std::vector<std::pair<quint32, quint32>> added;
    for (const HostLine& line : readHostListText(text)) {
        // A refused line is passed over without a message, and the rest of the text is still read.
        // The question is put anew for each line, after the hosts of earlier lines have been
        // appended.
        if (refusal(line.address, line.mask))
            continue;
        Item item = Traits::newItem(line.address, line.mask, now);
        item.comment = line.comment;
        // The old selection is cleared once, when the first host is accepted. A drop with nothing
        // to take leaves it as it was.
        if (std::exchange(first, false))
            form_.IBarray_->deselectAll();
        append(std::move(item), log);
        added.emplace_back(line.address, line.mask);
    }
    sortArray();
    if (!added.empty()) {
        QList<int> rows;
        // Rows are looked up only after the sort, which may have scattered the new hosts over the
        // whole table.
        for (const auto& [address, mask] : added)
            if (const std::optional<int> row = rowOfHost(*list(), address, mask))
                rows << *row;
        form_.IBarray_->selectRows(rows + form_.IBarray_->selectedRows());
    }
    push(log);
}

template <class Item>
void HostListPane<Item>::changeDuration(qint64 seconds)
{
    Item* item = selectedItem();
    if (locked() || !item || item->endDate == permanentHost)
        return;
    // The sum is made in 64 bits and then held within the range of the 32-bit field, so it cannot
    // wrap. From an end date of 2147480000 an hour still fits and gives 2147483600, while a day is
    // cut to 2147483647.
    item->endDate = qint32(std::clamp<qint64>(item->endDate + seconds, 0, std::numeric_limits<qint32>::max()));
    updateInformationPanel();
    // The list is not sorted here, so the host keeps its place under the user's eyes, even in a
    // table ordered by end date. The push carries an empty log, as no host came or went.
    model_.refresh();
    push();
}

template <class Item>
void HostListPane<Item>::findDomainInfo()
{
    if (const Item* item = selectedItem())
        navigator().whiz(TFIPAddressWithMask(item->address, item->mask).stringValue());
}

template <class Item>
void HostListPane<Item>::findRoute()
{
    if (const Item* item = selectedItem())
        navigator().where(TFIPAddressWithMask(item->address, item->mask).stringValue());
}

template <class Item>
void HostListPane<Item>::listChanged()
{
    // The fetch must come first, since the steps after it read the cache that it fills. A row that
    // stays selected may now hold another host, so the selection is handled as if it had changed.
    Traits::fetch(records());
    sortArray();
    updateReadState();
    tableViewSelectionDidChange();
}

template <class Item>
void HostListPane<Item>::updateInformationPanel()
{
    const Item* item = selectedItem();
    // Without a selected item the fields keep what they last showed.
    if (!item)
        return;
    form_.IBaddress_->setText(TFIPAddressWithMask(item->address, item->mask).stringValue());
    showReason(*item);
    showPeriod(item->dateAdded, item->endDate);
    showComment(item->comment.toString());
}

template <class Item>
void HostListPane<Item>::animateTimeLeft()
{
    const Item* item = selectedItem();
    // The bar shows the seconds left, cut to whole ones and held between zero and its maximum.
    // With a maximum of 3600, 90.7 seconds give 90, two hours give 3600, and a host whose time has
    // run out gives 0.
    if (item && item->endDate != permanentHost)
        form_.IBprogress_->setValue(
            int(std::clamp<double>(item->endDate - preciseTime(), 0, form_.IBprogress_->maximum())));
}

template <class Item>
void HostListPane<Item>::print()
{
    const typename Traits::PrintView printView(model_, form_.IBarray_->header()->tableColumns());
    printView.runOperation(&form_, Traits::kind == HostListKind::StopList ? antivandal("Stop List")
                                                                          : antivandal("Trusted Group"));
}

// The member functions are defined in this file, so the linker finds them elsewhere only for the
// types named here. A further item type needs its own HostListTraits and a line of its own.
template class HostListPane<FLStopListItem>;
template class HostListPane<FLFriendListItem>;

} // namespace fenlock
