/*
 * Connects a log view's form, its table of records and the user defaults. The constructor restores
 * the stored choices into the table before it builds the columns and ticks the boxes, since both
 * read the table's state. Records arrive through updateArray, the table filters and sorts its own
 * copy, and recordsChanged tells the owner. Check boxes and header changes go to the table and are
 * stored at once. The menu commands work on the selection and rely on the can... tests that enable
 * them.
 */
#include "firewall/log/LogViewController.h"

#include "firewall/log/FLLogPrintView.h"
#include "model/address/TFIPAddress.h"
#include "platform/DateFormat.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace fenlock {
namespace {

constexpr Bits<LogDisplay> generalOnly{LogDisplay::General};
const QString sortedByDefault = identifierOf(LogColumn::Date);

constexpr std::array standardSet{LogColumn::Level, LogColumn::Date, LogColumn::Address, LogColumn::Kind};
// Packet fields take the place of Address, and KindDiet, 170 wide, replaces Kind, 300 wide, under
// the same title.
constexpr std::array advancedSet{
    LogColumn::Level,     LogColumn::Date,       LogColumn::SourceAddress,   LogColumn::DestinationAddress,
    LogColumn::Protocol,  LogColumn::SourcePort, LogColumn::DestinationPort, LogColumn::Flags,
    LogColumn::Interface, LogColumn::KindDiet};

QStringList identifiersOf(std::span<const LogColumn> columns)
{
    QStringList identifiers;
    for (const LogColumn column : columns)
        identifiers << identifierOf(column);
    return identifiers;
}

} // namespace

LogViewController::LogViewController(PaneContext& context, LogViewForm& form, FLDNRThreadPool& names, LogViewKeys keys)
    : context_(context), form_(form), keys_(std::move(keys)), table_(context.logConverter, names)
{
    UserDefaults& defaults = context_.defaults;
    table_.setDateFormat(dateAndTimeFormat(defaults, "Log Date Format"));
    Bits<LogDisplay> displayed;
    // Without a stored value only the general records are shown.
    displayed.word = defaults.value(keys_.displayedInfo, generalOnly.word).toUInt();
    table_.setDisplayedInfo(displayed);
    // Only a stored 1 means ascending. With nothing stored the log is sorted by date, newest
    // first.
    sortOrder_ = {defaults.value(keys_.sortColumn, sortedByDefault).toString(),
                  defaults.value(keys_.sortDirection, 0).toInt() == 1};

    FLTableView& tableView = *form_.IBarray_;
    tableView.setTableModel(&table_);
    tableView.setNumberOfSelectedRowForContextualMenu(1);
    tableView.setMenuValidator([this](StandardAction action) { return validateMenuAction(action); });
    addRecordCommands(tableView.newMenu());

    ListHeader* header = tableView.header();
    header->enableSorting(sortOrder_);
    connect(header, &ListHeader::sortOrderChanged, this, &LogViewController::sortOrderChanged);
    // The key is chosen when the signal comes, so a changed layout is stored under the column set
    // shown at that moment.
    connect(header, &ListHeader::columnLayoutChanged, this,
            [this] { saveTableView(table_.showsAdvanced() ? keys_.advancedLayout : keys_.standardLayout); });
    buildTableView(true);

    const auto boxes = form_.displayBoxes();
    // The index of a box is the bit it switches: index 3, the host names, gives 1 << 3 = 8. The
    // order of displayBoxes must therefore follow the bits.
    for (size_t bit = 0; bit < boxes.size(); ++bit) {
        const auto flag = LogDisplay(1u << bit);
        boxes[bit]->setChecked(table_.displayedInfo().has(flag));
        // The signal is clicked rather than toggled because setChecked does not emit it; only the
        // user's own clicks are stored.
        connect(boxes[bit], &QCheckBox::clicked, this, [this, flag](bool on) { switchDisplayedInfo(flag, on); });
    }
    connect(form_.IBplayPauseButton_, &QPushButton::clicked, this, &LogViewController::playPause);
    showPlayState();
}

bool LogViewController::canDraw() const
{
    // Qt counts a minimized window's widgets as visible, hence the second test.
    return form_.IBarray_->isVisible() && !form_.window()->isMinimized();
}

void LogViewController::updateArray(const std::vector<FLLogRecord>& records)
{
    // This replaces the records that the table's rows point to, so no pointer from selectedRecord
    // or sortedArray may be kept across it.
    table_.setRecords(records);
    emit recordsChanged();
}

void LogViewController::clear()
{
    // Unlike updateArray, this emits no recordsChanged.
    table_.setRecords({});
}

void LogViewController::playPause()
{
    play_ = !play_;
    // While this view was paused, a read for another view may have taken the file's new date.
    if (play_)
        forceUpdate_ = true;
    showPlayState();
}

// The menu reads locked_ too: Select All and the two commands that add an address to a list are
// disabled, while copying and the lookups stay available.
void LogViewController::setLocked(bool locked)
{
    locked_ = locked;
    for (QCheckBox* box : form_.displayBoxes())
        box->setEnabled(!locked);
    form_.IBplayPauseButton_->setEnabled(!locked);
    table_.setLocked(locked);
}

bool LogViewController::validateMenuAction(StandardAction action) const
{
    switch (action) {
    case StandardAction::Copy:
        return tableView().numberOfSelectedRows() > 0;
    case StandardAction::SelectAll:
        return table_.numberOfRows() > 0 && !locked_;
    case StandardAction::Print:
        break;
    }
    return true;
}

void LogViewController::copy() const
{
    copyText(table_.textOfRows(tableView().selectedRows()));
}

void LogViewController::selectAll()
{
    QList<int> rows;
    for (int row = 0; row < table_.numberOfRows(); ++row)
        rows << row;
    tableView().selectRows(rows);
}

void LogViewController::print() const
{
    // The print view gets copies of the records, in the order and with the filter of the screen,
    // and the header's present columns.
    std::vector<FLLogRecord> shown;
    for (const FLLogRecord* record : table_.sortedArray())
        shown.push_back(*record);
    const FLLogPrintView view(tableView().header()->tableColumns(), std::move(shown), table_.showsHostNames(),
                              table_.source());
    view.runOperation(&form_, text("Firewall Log", "Firewall"));
}

void LogViewController::addRecordCommands(QMenu* menu)
{
    // The conditions and actions capture this controller, so it must outlive any use of the menu
    // they are added to.
    const auto unlockedWithAddress = [this] { return canActOnAddress() && !locked_; };
    addCommand(
        menu, text("Copy"), [this] { copy(); }, [this] { return validateMenuAction(StandardAction::Copy); });
    addCommand(
        menu, text("Copy Source", "Firewall"), [this] { copySource(); }, [this] { return canCopySource(); });
    addCommand(
        menu, text("Copy Destination", "Firewall"), [this] { copyDestination(); },
        [this] { return canCopyDestination(); });
    menu->addSeparator();
    // The title is left empty here because the title source supplies it, according to whether a
    // lookup is running. A running lookup also disables the command.
    addCommand(
        menu, {}, [this] { findDomainInfo(); }, [this] { return !navigator().whoisStatus() && canActOnAddress(); })
        ->setTitleSource([this] {
            return navigator().whoisStatus() ? text("Find Domain Info (running)", "Monitoring")
                                             : text("Find Domain Info", "Monitoring");
        });
    addCommand(
        menu, {}, [this] { findRoute(); }, [this] { return !navigator().tracerouteStatus() && canActOnAddress(); })
        ->setTitleSource([this] {
            return navigator().tracerouteStatus() ? text("Find Route (running)", "Monitoring")
                                                  : text("Find Route", "Monitoring");
        });
    menu->addSeparator();
    addCommand(
        menu, text("Add to Stop List", "Firewall"), [this] { addStopList(); }, unlockedWithAddress);
    addCommand(
        menu, text("Add to Trusted Group", "Firewall"), [this] { addFriendList(); }, unlockedWithAddress);
}

void LogViewController::copySource() const
{
    // Needs a selected row, as the optional is dereferenced unchecked; canCopySource is false
    // without one.
    copyText(table_.sourceText(*selectedRow()));
}

void LogViewController::copyDestination() const
{
    copyText(table_.destinationText(*selectedRow()));
}

void LogViewController::findDomainInfo()
{
    navigator().whiz(selectedAddress());
}

void LogViewController::findRoute()
{
    navigator().where(selectedAddress());
}

void LogViewController::addStopList()
{
    // A copy rather than the pointer, so that the record stays valid even if the table's records
    // are replaced during the call.
    const FLLogRecord record = *selectedRecord();
    navigator().addStopList(record.address, record.mask, form_.window());
}

void LogViewController::addFriendList()
{
    const FLLogRecord record = *selectedRecord();
    navigator().addFriendList(record.address, record.mask, form_.window());
}

void LogViewController::switchDisplayedInfo(LogDisplay bit, bool on)
{
    Bits<LogDisplay> displayed = table_.displayedInfo();
    displayed.set(bit, on);
    // The table must have the new bits before buildTableView runs, which reads from them which
    // column set to show.
    table_.setDisplayedInfo(displayed);

    // Host names are only kept on when the user asked for that outside the application.
    Bits<LogDisplay> stored = displayed;
    // What is stored can differ from what is shown: with General (1) and host names (8) on, the
    // table has 9, but 1 is stored unless that default is set.
    if (!context_.defaults.value("Save Name resolution").toBool())
        stored.set(LogDisplay::HostNames, false);
    context_.defaults.setValue(keys_.displayedInfo, stored.word);
    context_.defaults.synchronize();

    // Host names alter what the cells say, not which records are listed, so the filter, the sort
    // and recordsChanged are skipped.
    if (bit == LogDisplay::HostNames)
        return table_.refresh();
    if (bit == LogDisplay::Advanced)
        buildTableView(false);
    table_.insertionSortLog();
    emit recordsChanged();
}

void LogViewController::buildTableView(bool firstTime)
{
    ListHeader* header = tableView().header();
    const bool advanced = table_.showsAdvanced();
    // The table already has the new setting while the header still shows the old columns, so the
    // layout is saved under the other key: on a switch to advanced, the standard one. The first
    // time there is no earlier layout to save.
    if (!firstTime)
        saveTableView(advanced ? keys_.standardLayout : keys_.advancedLayout);
    const QVariantList saved = context_.defaults.value(advanced ? keys_.advancedLayout : keys_.standardLayout).toList();
    // When the header does not accept the saved layout, the default columns are shown.
    if (!header->setColumnLayout(saved))
        header->showColumns(defaultColumns(firstTime));

    // A sort by a column that is not shown falls back to the date, without forgetting the user's choice.
    const bool sortedColumnShown =
        std::ranges::count(header->tableColumns(), sortOrder_.column, &TableColumn::identifier) > 0;
    // Sorted by source port, a switch to the default standard columns sorts by date; switching
    // back restores the port, because sortOrder_ still holds it.
    showSortOrder(sortedColumnShown ? sortOrder_.column : sortedByDefault);
    table_.sortLogArray();
}

void LogViewController::saveTableView(const QString& key) const
{
    context_.defaults.setValue(key, tableView().header()->columnLayout());
    context_.defaults.synchronize();
}

QStringList LogViewController::defaultColumns(bool firstTime) const
{
    if (table_.showsAdvanced())
        return identifiersOf(advancedSet);
    QStringList standard = identifiersOf(standardSet);
    // Put back after the advanced set, the standard columns come in the reverse order.
    if (!firstTime)
        std::ranges::reverse(standard);
    return standard;
}

void LogViewController::sortOrderChanged(const SortOrder& order)
{
    sortOrder_ = order;
    table_.setSortOrder(order);
    table_.sortLogArray();
    context_.defaults.setValue(keys_.sortColumn, order.column);
    // Stored as 1 for ascending and 0 for descending, as the constructor reads it.
    context_.defaults.setValue(keys_.sortDirection, int(order.ascending));
    context_.defaults.synchronize();
}

// Takes the direction from sortOrder_ but changes neither it nor the defaults, so a fallback
// column is never stored as the user's choice.
void LogViewController::showSortOrder(const QString& column)
{
    const SortOrder shown{column, sortOrder_.ascending};
    tableView().header()->setSortOrder(shown);
    table_.setSortOrder(shown);
}

void LogViewController::showPlayState()
{
    // The button names what a click will do, not the present state.
    form_.IBplayPauseButton_->setText(play_ ? text("Pause", "Firewall") : text("Play", "Firewall"));
}

// Null without a selected row. The pointer leads into the table's own records and holds until the
// next setRecords.
const FLLogRecord* LogViewController::selectedRecord() const
{
    const std::optional<int> row = selectedRow();
    return row ? &table_.recordAt(*row) : nullptr;
}

bool LogViewController::canCopySource() const
{
    const FLLogRecord* record = selectedRecord();
    if (!record)
        return false;
    // Follows the cases of LogTable::sourceText: a record without a packet gives its address in
    // either column set, while a packet's source can be copied only in the advanced set, which has
    // a column for it.
    if (record->packetPresent == 0)
        return record->address != 0;
    return record->sourceAddress != 0 && table_.showsAdvanced();
}

bool LogViewController::canCopyDestination() const
{
    const FLLogRecord* record = selectedRecord();
    return table_.showsAdvanced() && record && record->destinationAddress != 0;
}

bool LogViewController::canActOnAddress() const
{
    const FLLogRecord* record = selectedRecord();
    // Tests the record's address, not its sourceAddress, because the lookups and the list commands
    // use that field.
    return record && record->address != 0;
}

void LogViewController::copyText(const QString& content) const
{
    // The clipboard takes ownership of the data, so the smart pointer has to release it or it
    // would be deleted twice.
    QGuiApplication::clipboard()->setMimeData(tabularText(content).release());
}

// Needs a selected record; canActOnAddress is the test for that.
QString LogViewController::selectedAddress() const
{
    return TFIPAddress(selectedRecord()->address).stringValue();
}

} // namespace fenlock
