/*
 * Declares the controller that owns the network form, the connection model and the sources that
 * refresh them. Showing the pane starts the timer and asks for one early read after the next
 * paint; hiding it stops the timer. The order of the members matters, since later ones use earlier
 * ones.
 */
#pragma once

#include "kit/forms/ShownWatch.h"
#include "model/system/ProcessChecks.h"
#include "monitoring/network/ConnectionModel.h"
#include "monitoring/network/NetworkForm.h"
#include "monitoring/network/web/WebQuery.h"
#include "panes/FLTabViewController.h"

#include <QFileSystemWatcher>
#include <QMenu>

namespace fenlock {

/// The network pane: this computer's addresses, names and sharing, and its open connections.
class FLNetworkMonitoringController : public FLTabViewController {
    Q_OBJECT

public:
    static constexpr auto refreshInterval = std::chrono::seconds(1);

    explicit FLNetworkMonitoringController(PaneContext& context);
    ~FLNetworkMonitoringController() override;

    QWidget& view() override { return form_; }

    /// Lists the connections anew, and the sharing state when it changed. Every second while the pane is shown.
    void connectionTimer();
    // True from the showing of the pane until it is hidden.
    bool isRefreshing() const { return timer_.isActive(); }

    void copyAddress();
    void showBigAddress();
    void showBigMask();
    void showBigEthernet();
    void showOutsideAddress();
    void modifyNetworkSettings();
    void modifySharingSettings();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void buildMenus();
    void networkInterfaceChanged();
    void displayInterface();
    void computerNameChanged();
    void updateServerStatus();
    void outsideAddressArrived(WebQuery::Outcome outcome, const QByteArray& body);
    void showError(const QString& title, const QString& message);
    // Null when no interface is chosen; the item belongs to the context.
    const FLNetworkInterfaceItem* chosenInterface() const;

    NetworkForm form_;
    ConnectionModel model_;
    QMenu addressMenu_, maskMenu_, ethernetMenu_, sharingMenu_;
    // The sharing state on display, with which each tick compares the new one.
    ServerStatus oldServerStatus_;
    QTimer timer_;
    // Set on showing and cleared by the first paint of the list.
    bool refreshWhenPainted_ = false;
    QFileSystemWatcher computerNameWatcher_;
    WebQuery outsideAddressQuery_;
    // Stays last: its callbacks use `timer_` and `refreshWhenPainted_`, which must exist before it
    // and outlast it.
    ShownWatch shown_{form_,
                      [this] {
                          timer_.start();
                          refreshWhenPainted_ = true;
                      },
                      [this] { timer_.stop(); }};
};

} // namespace fenlock
