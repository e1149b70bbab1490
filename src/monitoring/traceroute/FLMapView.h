#pragma once

#include "monitoring/traceroute/geolocation/MapLocation.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace fenlock {

/// A world map with a route on it: a ring at each located hop, a line from each to the next, and a marker with the
/// hop's number that moves on every half second. A drag on the map tells where the pointer is.
class FLMapView : public QWidget {
    Q_OBJECT

public:
    static constexpr auto animationInterval = std::chrono::milliseconds(500);

    /// Gets the longitude (x) and the latitude (y) to show, or none.
    using Delegate = std::function<void(std::optional<QPointF> coordinates)>;

    explicit FLMapView(QWidget* parent = nullptr);

    /// The hops to draw, in route order. The view is not repainted by this.
    void setLocation(std::vector<LocationEntry> locations);
    const std::vector<LocationEntry>& locations() const { return locations_; }

    void startAnimation();
    void stopAnimation();
    /// One step of the marker, to the next hop.
    void showIndex();
    bool isAnimating() const { return timer_.isActive(); }

    /// The position of the marked hop in the list, and whether it is drawn.
    int markedIndex() const { return index_; }
    bool showsNumber() const { return showNumber_; }

    void setDelegate(Delegate delegate) { delegate_ = std::move(delegate); }

    /// What the tool tip over a hop says.
    static QString toolTipText(const LocationEntry& entry);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF pointOf(const LocationEntry& entry) const;
    void drawNumber(QPainter& painter, int number, const QPointF& point) const;
    void tell(std::optional<QPointF> coordinates) const;

    std::vector<LocationEntry> locations_;
    bool isMouseInside_ = false;
    bool isTracking_ = false;
    Delegate delegate_;
    QTimer timer_;
    int index_ = -1;
    bool showNumber_ = false;
};

} // namespace fenlock
