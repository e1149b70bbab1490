#pragma once

#include "app/DaemonWait.h"
#include "app/SettingsFiles.h"
#include "app/preferences/FLPreferencesController.h"
#include "app/tabs/FLAntivandalController.h"
#include "app/tabs/FLFiltersController.h"
#include "app/tabs/FLFirewallController.h"
#include "app/tabs/FLMonitoringController.h"
#include "app/tabs/FLOverviewController.h"
#include "app/tabs/FLRenewickController.h"
#include "app/window/MainWindow.h"
#include "app/window/WindowFrame.h"
#include "kit/menus/Command.h"
#include "model/system/Privileges.h"
#include "monitoring/history/FLIPLogController.h"
#include "monitoring/traffic/FLMiniaturizedController.h"
#include "platform/AddressMonitor.h"

namespace fenlock {

/// The application: owns its windows and tabs, and is the only one who knows them all. MainWindowController.cpp has
/// its life from start to quit and the lock, Navigation.cpp the ways between tabs and windows, MainMenu.cpp the menus.
class MainWindowController : public QObject, public Navigator {
    Q_OBJECT

public:
    /// The interface starts locked unless the user is an `administrator`.
    MainWindowController(Authorization& authorization, bool administrator);

    /// Shows the main window, after waiting for the daemon if need be. Needs a running event loop.
    void start();
    void applicationWillTerminate();

    /// A settings file that was opened from the desktop.
    void openFile(const QString& path);

    /// Shows the main window in front, unless the start is still under way: it shows at the end of that.
    void bringToFront();

    MainWindow& window() { return IBwindow_; }
    PaneContext& context() { return context_; }

    void showPane(Pane pane) override;
    void whiz(const QString& host) override;
    void where(const QString& host) override;
    bool whoisStatus() const override;
    bool tracerouteStatus() const override;
    void addStopList(quint32 address, quint32 mask, QWidget* window) override;
    void addFriendList(quint32 address, quint32 mask, QWidget* window) override;
    void showIPHistory() override;
    void showMainWindow() override;
    void terminate() override { emit finished(EXIT_SUCCESS); }

signals:
    /// The program should end now.
    void finished(int exitStatus);

private:
    enum class Availability { Always, WhileUnlocked };

    void lastInitStep();
    void observeChanges();
    void showInterface();
    void finishStart();
    void sendLifeRecord(LogKind kind);

    void configurationChanged();
    void settingsImported();
    void initEveryTabWithActiveConfiguration();
    void reportFailedPush(PortStatus cause);

    void lockUnlock();
    void lockInterface();
    void unlockInterface();
    void setEveryWindowLocked(bool locked);

    std::array<FLTabController*, 6> tabControllers();
    FLTabController& controllerOf(Tab tab);
    void showTabViewNumber(Tab tab);
    void windowShouldZoom();

    void buildMenus();
    Command* addMenuItem(QMenu* menu, const QString& title, const QKeySequence& keys, Availability availability,
                         std::function<void()> action);
    void addStandardItem(QMenu* menu, StandardAction action);
    bool takesCommands() const;

    Authorization& authorization_;
    PaneContext context_{*this};
    AddressMonitor addressMonitor_;
    MainWindow IBwindow_;
    WindowFrame frame_{IBwindow_, *IBwindow_.IBbackRectangle_, context_.defaults};
    SettingsFiles settingsFiles_{IBwindow_, context_.records, [this] { return locked_; }};
    std::optional<DaemonWait> wait_;
    FLMiniaturizedController normalZoomedWindow_{context_, SmallWindow::Kind::Normal};
    FLMiniaturizedController specialZoomedWindow_{context_, SmallWindow::Kind::Special};
    FLIPLogController ipHistory_{context_};
    FLPreferencesController preferences_{context_}; ///< Closed by the lock.

    FLOverviewController overview_{context_};
    FLFirewallController firewall_{context_};
    FLAntivandalController antivandal_{context_};
    FLFiltersController filters_{context_};
    FLMonitoringController monitoring_{context_};
    FLRenewickController renewick_{context_};
    FLTabController* activeTabController_ = nullptr;

    QStringList filesToOpen_; ///< Those that came before every tab was made.
    bool locked_;
    bool isInitialized_ = false;
    bool isStarted_ = false; ///< Every tab is made, and the start recorded.
};

} // namespace fenlock
