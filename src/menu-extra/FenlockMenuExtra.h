#pragma once

#include "menu-extra/status/MenuTemplate.h"
#include "menu-extra/status/StatusRecords.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace fenlock {

/// Shows the firewall's mode in the system tray, and a menu that switches the configuration, the mode and the
/// filters. The daemon is asked on a worker thread, so that the tray never waits for it; everything else happens on
/// the main thread. Until the daemon has answered, the menu says that it waits.
class FenlockMenuExtra : public QObject {
public:
    /// How long the first build waits, and how often a missing daemon is looked for.
    static constexpr std::chrono::milliseconds firstBuildDelay{1000};
    static constexpr std::chrono::milliseconds pollInterval{500};
    /// Only an `adminUser` may change anything. After the first look for the daemon, `attemptLimit` more are made
    /// (about five minutes' worth) before the menu says that it does not run.
    FenlockMenuExtra(DaemonClient client, bool adminUser, QVariant menuTemplate, int attemptLimit = 600);

    /// The menu that the tray shows now.
    QMenu* menu() { return menuHasBeenBuilt_ ? &menu_ : &waitingMenu_; }
    QSystemTrayIcon& statusItem() { return statusItem_; }

    /// Stops listening and polling, and tells the main application that the status menu is gone.
    void willUnload();

    void switchFLConfiguration(const QAction& item);
    void switchFLFirewallMode(const QAction& item);
    void switchFLApplicationList(const QAction& item);
    void switchFLSettings(const QAction& item);
    void openFenlock();
    void openFenlockMonitor();

private:
    using Action = void (FenlockMenuExtra::*)(const QAction&);

    void updateMenuExtra() { buildFLMenuThreaded(); }
    void buildFLMenuThreaded();
    void buildFLMenu(quint64 build, const std::optional<StatusRecords>& records);
    void addItem(const MenuLine& line);
    Action actionNamed(const QString& name) const;
    bool validateMenuItem(const QString& action) const;
    void checkFLMenuImage();
    void updateFLAllCheckMarks();
    void setFLImages();
    void showMenu();

    DaemonClient client_;
    bool adminUser_;
    QVariant _array;
    /// By firewall mode, and one without settings.
    QList<QIcon> _images;
    QString notRunning_;
    QString waiting_;
    QMenu menu_;
    QMenu waitingMenu_;
    QSystemTrayIcon statusItem_;
    bool menuHasBeenBuilt_ = false;
    StatusRecords records_;
    QTimer timer_;
    bool newAttemptNeeded_ = false;
    int attemptCount_ = 0;
    int attemptLimit_;
    /// Of the latest build that was started: only its answer is installed.
    quint64 latestBuild_ = 0;
    /// Hears the daemon's events while it lives.
    std::unique_ptr<QObject> listener_ = std::make_unique<QObject>();
};

} // namespace fenlock
