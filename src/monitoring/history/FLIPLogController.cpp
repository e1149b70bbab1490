/*
 * Shows the IP history file in a window of its own, built when it is first shown. A timer polls
 * the file; changed content is parsed into model_.records, and model_.order, a list of indices, is
 * sorted by the header's column before the table reloads. Lock state, selection and row count
 * decide which commands are available, and validate refreshes the toolbar after they change.
 * Clearing goes through the daemon, with the file as the authority on what is left.
 */
#include "monitoring/history/FLIPLogController.h"

#include "kit/forms/Placement.h"
#include "kit/menus/Command.h"
#include "kit/prompts/Alert.h"
#include "monitoring/history/FLIPLogPrintView.h"
#include "monitoring/history/sorting/IPLogOrder.h"
#include "platform/DateFormat.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMimeData>

#include <numeric>

namespace fenlock {
namespace {

constexpr char frameKey[] = "IP History Window";
const ListHeader::SortKeys sortKeys{.column = "Sorted IPLog Column Name", .direction = "Sort IPLog Direction"};

QString historyPath(const UserDefaults& defaults)
{
    // A default that is missing or empty selects the system's own path.
    const QString location = defaults.value("IPLog location").toString();
    return location.isEmpty() ? systemPath(ipLogFilePath) : location;
}

} // namespace

IPLogWindow::IPLogWindow()
{
    setWindowTitle(text("IP History", "Monitoring"));
    auto* content = new QWidget;
    Column{Grow{accessible(IBarray_, text("IP History", "Monitoring"))}}.attachTo(content);
    setCentralWidget(content);
    resize(720, 420);
}

FLIPLogController::FLIPLogController(PaneContext& context) : context_(context), file_(historyPath(context.defaults))
{
    // The timer is set up here but starts in setUpWindow, so a history that nobody opens is not
    // polled.
    timer_.setInterval(pollInterval);
    connect(&timer_, &QTimer::timeout, this, &FLIPLogController::updateTableFromFile);
}

FLIPLogController::~FLIPLogController() = default;

// Runs once, from showIPHistory, before the window is visible. The header's sort order has to be
// in place before any records are read, since sortIPLogArray takes the column from it.
void FLIPLogController::setUpWindow()
{
    window_ = std::make_unique<IPLogWindow>();
    // The filter learns of a close by the user, which does not pass through hideWindow.
    window_->installEventFilter(this);
    model_.dateFormat = dateAndTimeFormat(context_.defaults, "IPLog Date Format");
    FLTableView& table = *window_->IBarray_;
    table.setTableModel(&model_);
    table.setNumberOfSelectedRowForContextualMenu(1);
    table.header()->enableSorting({.column = "to", .ascending = true}, context_.defaults, sortKeys);
    // A new order moves the selected rows, so the table scrolls to them again. Polling sorts
    // without scrolling and leaves the user's position alone.
    connect(table.header(), &ListHeader::sortOrderChanged, this, [this] {
        sortIPLogArray();
        window_->IBarray_->scrollSelectedRowsToVisibility();
    });
    // Connected before the toolbar exists, which is one reason why validate tests for it.
    connect(&table, &ListView::selectionDidChange, this, &FLIPLogController::validate);
    QMenu* menu = table.newMenu();
    addCommand(
        menu, text("Copy"), [this] { copy(); }, [this] { return window_->IBarray_->numberOfSelectedRows() > 0; });

    toolbar_ = new FLToolbar("IP History Toolbar", context_.defaults,
                             {
                                 {.identifier = "Print",
                                  .label = text("Print"),
                                  .toolTip = text("Print the history", "Monitoring"),
                                  .picture = "print",
                                  .action = [this] { printDocument(); }},
                                 {.identifier = "Clear History ID",
                                  .label = text("Clear"),
                                  .toolTip = text("Clear the history", "Monitoring"),
                                  .picture = "clear",
                                  .action = [this] { clearHistory(); },
                                  .validator = [this] { return !locked_ && hasRows(); }},
                             },
                             {"Print", flexibleSpaceItem, "Clear History ID"}, false, window_.get());
    window_->addToolBar(toolbar_);
    // The window's own menus: the main window's cannot reach it while it is in front.
    QMenuBar* bar = window_->menuBar();
    QMenu* file = bar->addMenu(text("&File"));
    file->addAction(newStandardCommand(StandardAction::Print, window_.get(), [this] { printDocument(); }));
    addCommand(
        file, text("Clear History...", "Monitoring"), [this] { clearHistory(); },
        [this] { return !locked_ && hasRows(); });
    file->addSeparator();
    file->addAction(newCloseWindowCommand(*window_));
    QMenu* edit = bar->addMenu(text("&Edit"));
    edit->addAction(newStandardCommand(
        StandardAction::Copy, window_.get(), [this] { copy(); },
        [this] { return window_->IBarray_->numberOfSelectedRows() > 0; }));
    // Select All needs rows and an unlocked state, while Copy needs a selection.
    edit->addAction(newStandardCommand(
        StandardAction::SelectAll, window_.get(), [this] { selectAll(); }, [this] { return hasRows() && !locked_; }));
    QMenu* view = bar->addMenu(text("&View"));
    view->addAction(toolbar_->newShowHideCommand(window_.get()));
    view->addAction(toolbar_->newCustomizeCommand(window_.get()));

    placeSecondaryWindow(*window_, context_.defaults.value(frameKey).toByteArray());
    // The lock may have been set before there was a window, so the state held here is handed to
    // the model again.
    model_.setLocked(locked_);
    file_.forceUpdate();
    updateTableFromFile();
    // Hiding the window leaves the timer running; each tick then ends at the visibility test in
    // updateTableFromFile.
    timer_.start();
}

bool FLIPLogController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_.get() && event->type() == QEvent::Close) {
        context_.defaults.setValue(frameKey, window_->saveGeometry());
        // Without this reset the next toggle would try to hide a window that is already closed.
        windowDisplayed_ = false;
    }
    // False passes the event on, so the window still closes and handles its other events.
    return false;
}

void FLIPLogController::toggle()
{
    // The flag decides, not the visibility on screen: a minimized window counts as displayed, and
    // toggling hides it.
    if (windowDisplayed_)
        hideWindow();
    else
        showIPHistory();
}

void FLIPLogController::showIPHistory()
{
    windowDisplayed_ = true;
    if (!window_)
        setUpWindow();
    // Showing comes before the read below, because updateTableFromFile returns at once for a
    // hidden window.
    window_->show();
    window_->raise();
    window_->activateWindow();
    // It may have missed changes while it could not be seen.
    updateTableFromFile();
}

void FLIPLogController::hideWindow()
{
    windowDisplayed_ = false;
    if (window_)
        window_->hide();
}

void FLIPLogController::setLocked(bool locked)
{
    // Works without a window too: the state is kept, and the toolbar's validators read it once
    // they exist.
    locked_ = locked;
    model_.setLocked(locked);
    if (window_)
        validate();
}

void FLIPLogController::updateTableFromFile()
{
    // Hidden or covered, the list is not read: it would have to be read again anyway once it can be seen.
    if (!window_ || !window_->isVisible() || window_->isMinimized())
        return;
    // Without new content the table is not reloaded.
    if (const std::optional<QByteArray> content = file_.readIfChanged())
        readIPLog(*content);
}

void FLIPLogController::readIPLog(const QByteArray& content)
{
    // Content this short leaves the present rows in place; it is not taken for an empty history.
    if (content.size() < 12)
        return;
    // A count of 0 is an empty history, whoever emptied it.
    model_.records = parseIPLogFile(content);
    // Three records start as 0, 1, 2. Sorting rearranges these indices and leaves the records
    // where they are, so both lists must have the same length whenever the table reloads.
    model_.order.resize(model_.records.size());
    std::iota(model_.order.begin(), model_.order.end(), 0);
    sortIPLogArray();
}

void FLIPLogController::sortIPLogArray()
{
    const SortOrder& sort = window_->IBarray_->header()->sortOrder();
    // Reloading follows the sort, so that the table does not show the unsorted indices.
    sortIPLog(model_.order, model_.records, sort.column, sort.ascending);
    // The selection follows the records by identity, all five fields.
    model_.reloadData();
    validate();
}

void FLIPLogController::validate()
{
    if (toolbar_)
        toolbar_->validateItems();
}

void FLIPLogController::clearHistory()
{
    // Tested here as well as in the commands' validators, so that no question appears when there
    // is nothing to clear.
    if (locked_ || !hasRows())
        return;
    Alert question = irreversible(text("Do you really want to clear the IP History?", "Monitoring"), text("Clear"));
    confirm(window_.get(), question, [this] {
        // The lock may have come on while the question was open, so it is tested again before
        // anything is cleared.
        if (locked_)
            return;
        // The rows vanish before the daemon has answered. Records and order are emptied together,
        // as an index left over would point past the end.
        model_.records.clear();
        model_.order.clear();
        model_.reloadData();
        if (context_.records.command(&DaemonClient::FLMPResetIPHistory) != PortStatus::Success)
            // Nothing was cleared: the next poll shows what the file really holds.
            file_.forceUpdate();
        validate();
    });
}

void FLIPLogController::printDocument()
{
    // The rows are copied in the order shown, so a poll that replaces the records does not change
    // what is being printed.
    std::vector<FLIPLogRecord> shown;
    for (int row = 0; row < model_.numberOfRows(); ++row)
        shown.push_back(model_.recordAt(row));
    const FLIPLogPrintView printView(window_->IBarray_->header()->tableColumns(), std::move(shown), model_.dateFormat);
    printView.runOperation(window_.get(), text("IP History", "Monitoring"));
}

void FLIPLogController::copy()
{
    QList<int> rows = window_->IBarray_->selectedRows();
    // Rows may have been selected in any order; sorted, the text follows the table from top to
    // bottom.
    std::ranges::sort(rows);
    // The clipboard takes ownership of the data, hence the release. With nothing selected it keeps
    // what it held.
    if (!rows.isEmpty())
        QApplication::clipboard()->setMimeData(tabularText(model_.textOfRows(rows)).release());
}

void FLIPLogController::selectAll()
{
    if (!locked_)
        window_->IBarray_->selectAll();
}

} // namespace fenlock
