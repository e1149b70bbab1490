/*
 * Runs the separate log window: its menus, tool bar, search, and the clear, export and print
 * commands. The reader hands records to log_, whose table passes each through a filter that reads
 * filterKey_ and filterType_; the search field changes these two and then has the table sorted
 * again. The window, log_ and the tool bar are made together by the first showSALog(), and the
 * commands and search methods count on that having happened. After a change of records, selection,
 * lock or search, validate() brings the tool bar up to date.
 */
#include "firewall/log/FLSALogController.h"

#include "firewall/log/LogExportPanel.h"
#include "kit/forms/Placement.h"
#include "kit/menus/Command.h"
#include "kit/prompts/Alert.h"

#include <QEvent>
#include <QMenuBar>

namespace fenlock {
namespace {

constexpr char frameKey[] = "SALog Window";
constexpr char filterTypeKey[] = "Filter Type";
constexpr char searchItemIdentifier[] = "Search Log ID";

const LogViewKeys windowKeys{
    .displayedInfo = "Displayed SALog Info",
    .sortColumn = "Sorted SALog Column Name",
    .sortDirection = "Sort SALog Direction",
    .standardLayout = "Displayed SA Tableview Standard",
    .advancedLayout = "Displayed SA Tableview Advanced",
};

} // namespace

FLSALogController::FLSALogController(PaneContext& context, FLLogReader& reader, FLDNRThreadPool& names,
                                     const FLExportPlugInManager& plugIns)
    : context_(context), reader_(reader), names_(names), plugIns_(plugIns)
{
    // One timeout follows each pause in typing. The handler reads pendingKey_ when it fires, so it
    // gets the last text typed.
    searchTimer_.setSingleShot(true);
    searchTimer_.setInterval(searchDelay);
    connect(&searchTimer_, &QTimer::timeout, this, [this] { filterLogWithKey(pendingKey_); });
}

FLSALogController::~FLSALogController()
{
    // The reader holds a bare pointer to log_. It is cleared here, while log_ still exists,
    // because members are destroyed after this body; the reader must therefore outlive this
    // object.
    reader_.setWindow(nullptr);
}

// The order matters: log_ works on the window's form, the tool bar shows filterType_, and the View
// menu takes its commands from toolbar_. The reader learns of log_ last, when the filter and the
// tool bar are in place.
void FLSALogController::setUpWindow()
{
    window_ = std::make_unique<LogWindow>();
    window_->installEventFilter(this);
    log_ = std::make_unique<LogViewController>(context_, *window_->IBform_, names_, windowKeys);
    log_->setLocked(locked_);
    connect(log_.get(), &LogViewController::recordsChanged, this, &FLSALogController::validate);
    connect(window_->IBform_->IBarray_, &ListView::selectionDidChange, this, &FLSALogController::validate);

    filterType_ = searchScopeOf(context_.defaults.value(filterTypeKey, 1).toInt());
    // The filter reads the members at each call, so a new key or scope needs no new filter, just
    // another sort. An empty key lets every record through.
    log_->table().setFilter([this](const FLLogRecord& record) {
        return filterKey_.isEmpty() || matchesSearch(record, filterType_, filterKey_);
    });
    setUpToolbar();

    // The window's own menus: the main window's cannot reach it while it is in front.
    QMenuBar* bar = window_->menuBar();
    QMenu* file = bar->addMenu(text("&File"));
    file->addAction(newStandardCommand(StandardAction::Print, window_.get(), [this] { printDocument(); }));
    addCommand(
        file, text("Export..."), [this] { exportLog(); }, [this] { return canExport(); });
    addCommand(
        file, text("Clear Log...", "Firewall"), [this] { clearLog(); }, [this] { return !locked_ && hasRecords(); });
    file->addSeparator();
    file->addAction(newCloseWindowCommand(*window_));
    QMenu* edit = bar->addMenu(text("&Edit"));
    edit->addAction(newStandardCommand(
        StandardAction::Copy, window_.get(), [this] { log_->copy(); },
        [this] { return log_->validateMenuAction(StandardAction::Copy); }));
    edit->addAction(newStandardCommand(
        StandardAction::SelectAll, window_.get(), [this] { log_->selectAll(); },
        [this] { return log_->validateMenuAction(StandardAction::SelectAll); }));
    QMenu* view = bar->addMenu(text("&View"));
    view->addAction(toolbar_->newShowHideCommand(window_.get()));
    view->addAction(toolbar_->newCustomizeCommand(window_.get()));

    placeSecondaryWindow(*window_, context_.defaults.value(frameKey).toByteArray());
    reader_.setWindow(log_.get());
}

void FLSALogController::setUpToolbar()
{
    // Made before the tool bar, which takes it as the view of its search item.
    searchItem_ = new LogSearchItem;
    DVSearchTextField& field = *searchItem_->IBsearchField_;
    // The loop counts on the scopes having consecutive values from SourceAddress to Protocol; a
    // scope added outside that range would not be offered.
    for (int tag = int(SearchScope::SourceAddress); tag <= int(SearchScope::Protocol); ++tag)
        field.addSearchScope(searchScopeTitle(SearchScope(tag)), tag);
    field.setSearchScope(int(filterType_));
    connect(&field, &DVSearchTextField::controlTextDidChange, this, &FLSALogController::controlTextDidChange);
    connect(&field, &DVSearchTextField::clearSearch, this, &FLSALogController::clearSearch);
    connect(&field, &DVSearchTextField::searchPopupChanged, this, &FLSALogController::searchPopupChanged);
    showScope();

    // The validators look at the lock and the records each time they run, so whoever changes
    // either must have validate() called afterwards.
    const auto unlockedWithRecords = [this] { return !locked_ && hasRecords(); };
    toolbar_ = new FLToolbar(
        "Log Toolbar", context_.defaults,
        {
            {.identifier = "Clear Log ID",
             .label = text("Clear"),
             .toolTip = text("Clear the log"),
             .picture = "clear",
             .action = [this] { clearLog(); },
             .validator = unlockedWithRecords},
            {.identifier = "Export Log ID",
             .label = text("Export"),
             .toolTip = text("Export the log"),
             .picture = "export",
             .action = [this] { exportLog(); },
             .validator = [this] { return canExport(); }},
            {.identifier = searchItemIdentifier,
             .label = text("Search Log"),
             .paletteLabel = text("Search Log"),
             .toolTip = text("Search Log"),
             .validator = unlockedWithRecords,
             .view = searchItem_},
            {.identifier = "Print",
             .label = text("Print"),
             .toolTip = text("Print the log"),
             .picture = "print",
             .action = [this] { printDocument(); }},
        },
        {"Print", "Export Log ID", flexibleSpaceItem, searchItemIdentifier, flexibleSpaceItem, "Clear Log ID"}, false,
        window_.get());
    window_->addToolBar(toolbar_);
    validate();
}

// Returning false lets the close go on as usual. Qt's hide() sends no close event, which is why
// hideWindow() resets windowDisplayed_ itself.
bool FLSALogController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_.get() && event->type() == QEvent::Close) {
        context_.defaults.setValue(frameKey, window_->saveGeometry());
        windowDisplayed_ = false;
    }
    return false;
}

void FLSALogController::showSALog(bool locked)
{
    const bool first = !window_;
    // Set before setUpWindow(), which passes it on to the new log view.
    locked_ = locked;
    if (first)
        setUpWindow();
    setLocked(locked);
    windowDisplayed_ = true;
    window_->show();
    window_->raise();
    window_->activateWindow();
    if (first)
        log_->forceUpdate(); // The next poll reads the file for the window, changed or not.
    // Shows at once what the reader already holds for the window, without waiting for a poll.
    log_->updateArray(reader_.saarray());
}

void FLSALogController::hideWindow()
{
    windowDisplayed_ = false;
    if (window_)
        window_->hide();
}

// Before the window exists, the state is just remembered. Afterwards the log view and the tool bar
// follow it.
void FLSALogController::setLocked(bool locked)
{
    locked_ = locked;
    if (!window_)
        return;
    log_->setLocked(locked);
    validate();
}

void FLSALogController::validate()
{
    // The signals of the log view are connected before the tool bar is made, so this can be called
    // while toolbar_ is still null.
    if (toolbar_)
        toolbar_->validateItems();
}

void FLSALogController::clearLog()
{
    if (locked_ || !hasRecords())
        return;
    confirm(window_.get(), irreversible(text("Do you really want to clear the log?", "Firewall"), text("Clear")),
            [this] {
                // The lock may have been closed while the question was on screen, so it is tested
                // again before anything is erased.
                if (locked_)
                    return;
                log_->clear();
                context_.records.MPResetLog();
                validate();
            });
}

// Goes by the table's rows, which are what an export writes, whereas hasRecords() goes by the
// records that the table holds.
bool FLSALogController::canExport() const
{
    return !locked_ && log_->table().numberOfRows() > 0;
}

void FLSALogController::exportLog()
{
    if (canExport())
        exportLogWithTarget(window_.get(), plugIns_, log_->table());
}

void FLSALogController::printDocument()
{
    log_->print();
}

// Typing restarts the wait, so that the list is not filtered anew for every key.
void FLSALogController::controlTextDidChange(const QString& typed)
{
    // With the delay of 750 ms, keys typed at 0, 300 and 600 ms lead to a single filtering at 1350
    // ms, with the text as it stood after the third.
    pendingKey_ = typed;
    searchTimer_.start();
}

// Puts a key in force at once; the timer and clearSearch() both end here. Going from a key to none
// must sort again to bring the hidden records back, but going from none to none changes nothing,
// so the table is left alone.
void FLSALogController::filterLogWithKey(const QString& key)
{
    searchItem_->IBsearchField_->showCancelButton(!key.isEmpty());
    const bool wasFiltering = !filterKey_.isEmpty();
    filterKey_ = key;
    if (!key.isEmpty() || wasFiltering) {
        log_->table().insertionSortLog();
        validate();
    }
}

// The field has emptied itself; a search that was still waiting must not come after.
void FLSALogController::clearSearch()
{
    searchTimer_.stop();
    pendingKey_.clear();
    filterLogWithKey({});
}

// The new scope sorts the table again when a key is in force. A text still waiting for the timer
// needs nothing here, since the filter will read the new filterType_ when its turn comes.
void FLSALogController::searchPopupChanged(int tag)
{
    filterType_ = searchScopeOf(tag);
    searchItem_->IBsearchField_->setSearchScope(int(filterType_));
    showScope();
    if (!filterKey_.isEmpty()) {
        log_->table().insertionSortLog();
        validate();
    }
    context_.defaults.setValue(filterTypeKey, int(filterType_));
    context_.defaults.synchronize();
}

void FLSALogController::showScope()
{
    searchItem_->IBsearchLabel_->setText(searchItemLabel(filterType_));
}

} // namespace fenlock
