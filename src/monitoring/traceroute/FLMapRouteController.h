#pragma once

#include "model/system/FLNetworkInterfaceManager.h"
#include "monitoring/traceroute/MapRouteForm.h"
#include "monitoring/traceroute/geolocation/FLMapDetective.h"
#include "monitoring/traceroute/hops/TracerouteHop.h"
#include "platform/UserDefaults.h"

#include <memory>

namespace fenlock {

/// Shows a route on the world map, in a sheet: it asks the location service where the route's public hops are.
class FLMapRouteController : public QObject {
    Q_OBJECT

public:
    static constexpr auto lookupDelay = std::chrono::milliseconds(100);

    FLMapRouteController(const UserDefaults& defaults, const FLNetworkInterfaceManager& interfaces,
                         QString curlPath = "/usr/bin/curl");

    /// Opens the sheet over the window of `over`, and looks for the places of `hops`.
    void showMapRouteSheetForWindow(QWidget* over, const std::vector<TracerouteHop>& hops);

    /// What the sheet's Close does.
    void close();

    /// One query to each hop that has an address outside the two private blocks that a home or an office uses; a
    /// hop keeps its number in the route.
    static std::vector<QueryEntry> queryList(const std::vector<TracerouteHop>& hops);

    /// None until the sheet was first shown.
    MapRouteForm* form() const { return form_.get(); }
    FLMapDetective& detective() { return detective_; }

private:
    void loadForm();
    void lookForInformation(const std::vector<QueryEntry>& queries);
    void locationsArrived(std::optional<std::vector<LocationEntry>> locations);
    void updateLongitude(std::optional<QPointF> coordinates);
    void showBox(bool shown);

    const UserDefaults& defaults_;
    const FLNetworkInterfaceManager& interfaces_;
    FLMapDetective detective_;
    std::unique_ptr<MapRouteForm> form_;
    QString coordinateFormat_;
    /// Grows with every display, so that a look-up for a sheet since closed changes nothing.
    int display_ = 0;
};

} // namespace fenlock
