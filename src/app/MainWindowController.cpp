#include "app/MainWindowController.h"
#include "app/setup/SUAMainController.h"

#include "kit/prompts/Alert.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

namespace fenlock {
namespace {

/// Calls `exposed` when its window is first exposed.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QWindow* window, std::function<void()> exposed) : QObject(window), exposed_(std::move(exposed))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && exposed_) {
            std::exchange(exposed_, {})();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> exposed_;
};

/// Calls `then` once, from the event loop: after the window's first drawing, or after a while when it is not drawn
/// meanwhile (on another workspace, say).
void afterFirstDrawing(QWidget& window, QObject* context, std::function<void()> then)
{
    constexpr auto atTheLatest = std::chrono::seconds(2);
    const auto once = [then = std::make_shared<std::function<void()>>(std::move(then))] {
        if (*then)
            std::exchange(*then, {})();
    };
    QTimer::singleShot(atTheLatest, context, once);
    QWindow* shown = window.windowHandle();
    if (!shown || shown->isExposed())
        return QTimer::singleShot(0, context, once);
    // Queued, so that the drawing that the exposure asks for comes first.
    new ExposureWatch(shown, [context, once] { QTimer::singleShot(0, context, once); });
}

Tab firstTab(const UserDefaults& defaults)
{
    const qint64 stored = defaults.value("Default Panel", int(Tab::Overview)).toLongLong();
    return stored >= 0 && stored <= int(Tab::Overview) ? Tab(stored) : Tab::Overview;
}

} // namespace

MainWindowController::MainWindowController(Authorization& authorization, bool administrator)
    : authorization_(authorization), locked_(!administrator)
{
    buildMenus();
    connect(&IBwindow_, &MainWindow::tabClicked, this, &MainWindowController::showTabViewNumber);
    connect(&IBwindow_, &MainWindow::closed, this, &MainWindowController::terminate);
    connect(&frame_, &WindowFrame::zoomRequested, this, &MainWindowController::windowShouldZoom);
    connect(&normalZoomedWindow_, &FLMiniaturizedController::otherWindowRequested, &specialZoomedWindow_,
            &FLMiniaturizedController::showWindow);
    connect(&specialZoomedWindow_, &FLMiniaturizedController::otherWindowRequested, &normalZoomedWindow_,
            &FLMiniaturizedController::showWindow);
    connect(&addressMonitor_, &AddressMonitor::addressesChanged, this, [this] {
        context_.interfaces.update();
        emit context_.networkInterfaceChanged();
    });
}

void MainWindowController::start()
{
    if (messagePortExists(ports::firewall))
        return lastInitStep();
    wait_.emplace();
    connect(&*wait_, &DaemonWait::ended, this, &MainWindowController::lastInitStep);
    connect(&*wait_, &DaemonWait::quitRequested, this, &MainWindowController::terminate);
}

void MainWindowController::lastInitStep()
{
    if (!confirmDaemonRuns(context_.records.client())) {
        emit finished(EXIT_FAILURE);
        return;
    }
    observeChanges(); // First, so that no change slips in between the fetch and the listening.
    context_.load();
    isInitialized_ = true;
    showInterface();
}

void MainWindowController::observeChanges()
{
    context_.observeDaemon(frontEnd::configurationChanged, this, [this] { configurationChanged(); });
    context_.observeDaemon(frontEnd::settingsImported, this, [this] { settingsImported(); });
    connect(&context_.records, &RecordCache::daemonAnswersAgain, this, &MainWindowController::settingsImported);
    // Queued: a push can come from the middle of anything, such as an editor that is about to close.
    connect(&context_.records, &RecordCache::pushFailed, this, &MainWindowController::reportFailedPush,
            Qt::QueuedConnection);
}

void MainWindowController::showInterface()
{
    context_.spooler.startSpooling();
    if (!locked_)
        SUAMainController::runOnFirstStart(context_.records);
    context_.sampler.startSampling();
    // A tab that is made before the lock below is made locked, so that none takes a change meanwhile.
    if (locked_) {
        for (FLTabController* tab : tabControllers())
            tab->setLocked(true);
    }
    showTabViewNumber(firstTab(context_.defaults));
    IBwindow_.show();
    // The tabs that the window does not show yet, with their panes and what those observe, are made as soon as it
    // has been drawn: the window comes sooner, and the panes still follow every change from the start.
    afterFirstDrawing(IBwindow_, this, [this] { finishStart(); });
}

// In the order of a start that makes every tab first: the tabs, the lock, the start record, the files to open.
void MainWindowController::finishStart()
{
    for (const Tab tab : {Tab::Overview, Tab::Firewall, Tab::Antivandal, Tab::Monitoring})
        controllerOf(tab).loadTab();
    if (locked_)
        lockInterface();
    sendLifeRecord(LogKind::FrontEndStarted);
    isStarted_ = true;
    for (const QString& path : std::exchange(filesToOpen_, {}))
        openFile(path);
}

void MainWindowController::applicationWillTerminate()
{
    frame_.save();
    context_.defaults.synchronize();
    authorization_.RemoveEveryPrivilege();
    if (isInitialized_)
        sendLifeRecord(LogKind::FrontEndQuit);
}

// Past the cache: the user changed nothing, so a failure is no news.
void MainWindowController::sendLifeRecord(LogKind kind)
{
    if (!context_.records.gLogExportStruct->options.has(ExportOption::OmitStartAndQuit))
        context_.records.client().FLMPSendLog(frontEndEvent(kind));
}

void MainWindowController::openFile(const QString& path)
{
    if (isStarted_)
        settingsFiles_.openFile(path);
    else
        filesToOpen_ << path;
}

void MainWindowController::bringToFront()
{
    if (activeTabController_)
        showMainWindow();
}

void MainWindowController::configurationChanged()
{
    context_.records.MPGetConfigurationManager();
    context_.records.SwitchConfiguration();
    initEveryTabWithActiveConfiguration();
}

void MainWindowController::settingsImported()
{
    context_.records.fetchEverything();
    initEveryTabWithActiveConfiguration();
    emit context_.settingsImported();
}

void MainWindowController::initEveryTabWithActiveConfiguration()
{
    for (FLTabController* tab : tabControllers())
        tab->initEveryTabViewWithActiveConfiguration();
}

void MainWindowController::reportFailedPush(PortStatus cause)
{
    QWidget* front =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    // A daemon that answered with what cannot be read is running, but something is wrong with it.
    const bool damaged = cause == PortStatus::BadReply;
    showSheet(front ? front : &IBwindow_,
              {.title = text(damaged ? "Daemon reply damaged" : "Daemon not running", "Fenlock"),
               .message = text(damaged ? "Change not applied, reply damaged" : "Change not applied", "Fenlock"),
               .style = Alert::Critical});
}

void MainWindowController::lockUnlock()
{
    if (!locked_) {
        authorization_.RemoveEveryPrivilege();
        lockInterface();
    } else if (authorization_.CheckForPrivilege(changeSettingsRight, polkit::Interaction::Allowed)) {
        unlockInterface();
    }
}

// The flag goes first, so that a window that asks for a change while it is being locked is refused.
void MainWindowController::lockInterface()
{
    locked_ = true;
    setEveryWindowLocked(true);
    preferences_.close();
}

// The preferences that the lock closed stay closed.
void MainWindowController::unlockInterface()
{
    locked_ = false;
    setEveryWindowLocked(false);
}

void MainWindowController::setEveryWindowLocked(bool locked)
{
    for (FLTabController* tab : tabControllers())
        tab->setLocked(locked);
    normalZoomedWindow_.setLocked(locked);
    specialZoomedWindow_.setLocked(locked);
    ipHistory_.setLocked(locked);
}

} // namespace fenlock
