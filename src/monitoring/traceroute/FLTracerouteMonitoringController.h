#pragma once

#include "monitoring/traceroute/FLMapRouteController.h"
#include "monitoring/traceroute/HopModel.h"
#include "monitoring/traceroute/TAMultipleIPController.h"
#include "monitoring/traceroute/TracerouteForm.h"
#include "panes/FLTabViewController.h"

#include <QProcess>

namespace fenlock {

/// The traceroute pane: runs the traceroute tool and shows a row for each hop as its line arrives.
class FLTracerouteMonitoringController : public FLTabViewController {
    Q_OBJECT

public:
    explicit FLTracerouteMonitoringController(PaneContext& context);
    ~FLTracerouteMonitoringController() override;

    QWidget& view() override { return form_; }

    /// True while a trace runs, and for good when there is no traceroute tool.
    bool tracerouteStatus() const { return tracerouteStatus_; }

    /// Puts `host` into the field and presses the button: while a trace runs, that stops it.
    void where(const QString& host);

    bool tabViewCanBeSelected() const override { return canBeShown_; }
    bool validateMenuAction(StandardAction action) const override;

    const std::vector<TracerouteHop>& hops() const { return model_.hops; }

    /// Shows the route of the last trace on the world map.
    void showOnMap();

    FLMapRouteController& mapRouteController() { return mapRouteControler_; }

private:
    void copy() override;
    void selectAll() override;
    void print() override;

    void run();
    void resolveHost(const QString& name);
    void startRun(const QString& address);
    void readInfo();
    void finishedTraceroute(int exitCode, QProcess::ExitStatus exitStatus);
    void terminate();
    void showSheet(const QString& title, const QString& message);
    void buildMenu();

    std::optional<TracerouteHop> selectedHop() const;
    void findDomainInfo();
    void addToList(bool stopList);

    TracerouteForm form_;
    HopModel model_;
    TAMultipleIPController multipleIPController_;
    FLMapRouteController mapRouteControler_;
    QString traceroutePath_;
    std::unique_ptr<QProcess> task_;
    QByteArray output_;
    bool canBeShown_ = true;
    bool tracerouteStatus_ = false;
    bool errTraceroute_ = false;
    bool stopRequested_ = false;
};

} // namespace fenlock
