/*
 * Paints the world picture with the route over it and reports coordinates to a delegate. Rings,
 * lines, tool tips and the marker all take their places from locations_ through pointOf(). The
 * timer calls showIndex(), which moves index_ on and tells where that hop is; a drag sets
 * isTracking_, and until the button is released the timer's steps do nothing and the pointer's
 * coordinates are told instead. setLocation() leaves index_ and the timer as they are, so index_
 * is compared with the size of the list before it is used.
 */
#include "monitoring/traceroute/FLMapView.h"

#include "kit/look/Colors.h"
#include "kit/look/Pictures.h"
#include "model/address/TFIPAddress.h"
#include "monitoring/traceroute/MapProjection.h"
#include "platform/Text.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace fenlock {
namespace {

constexpr char worldPicture[] = "Mercator";
constexpr qreal ringRadius = 3.5;
constexpr qreal routeWidth = 2.0;
constexpr qreal toolTipSide = 8.0;
/// The marker is a capsule this much wider than it is high.
constexpr qreal markerStretch = 4.0;
constexpr int markerFontSize = 10;

} // namespace

FLMapView::FLMapView(QWidget* parent) : QWidget(parent)
{
    // The view is as large as the picture, so points projected with size() fall on the right spot
    // of the map as painted.
    setFixedSize(pictureSize(worldPicture));
    setFocusPolicy(Qt::ClickFocus);
    timer_.setInterval(animationInterval);
    connect(&timer_, &QTimer::timeout, this, &FLMapView::showIndex);
}

void FLMapView::setLocation(std::vector<LocationEntry> locations)
{
    locations_ = std::move(locations);
}

void FLMapView::startAnimation()
{
    // The first step raises this to 0, so the first hop is marked one interval after the start and
    // not at once.
    index_ = -1;
    timer_.start();
}

void FLMapView::stopAnimation()
{
    // Nothing is repainted here: the marker stays on the screen until the caller updates the view.
    showNumber_ = false;
    timer_.stop();
}

void FLMapView::showIndex()
{
    // While the pointer is followed, it alone is shown.
    if (isTracking_)
        return;
    showNumber_ = true;
    ++index_;
    // With three places the index goes 0, 1, 2 and back to 0. With none it is set to 0, which
    // still lies outside the list, so the check below tells none.
    if (size_t(index_) >= locations_.size())
        index_ = 0;
    update();
    if (size_t(index_) < locations_.size()) {
        const MapLocation& place = locations_[size_t(index_)].location;
        tell(QPointF(place.longitude, place.latitude));
    } else {
        tell(std::nullopt);
    }
}

void FLMapView::tell(std::optional<QPointF> coordinates) const
{
    if (delegate_)
        delegate_(coordinates);
}

QPointF FLMapView::pointOf(const LocationEntry& entry) const
{
    return mapPoint(entry.location.longitude, entry.location.latitude, size());
}

QString FLMapView::toolTipText(const LocationEntry& entry)
{
    const MapLocation& place = entry.location;
    // The values stand in the order of the placeholders in the key, longitude before latitude.
    return formatText(
        text("IP address: %@\nCity: %@\nState: %@\nCountry: %@\nLongitude: %0.2f\nLatitude: %0.2f", "VisualTraceroute"),
        TFIPAddress(place.address).stringValue(), place.city, place.state, place.country, double(place.longitude),
        double(place.latitude));
}

bool FLMapView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // Where several hops share a spot, the first in the route gives the tip. The square is centred
    // on the ring: a hop at (100, 50) answers from 96 to 104 across and from 46 to 54 down.
    for (const LocationEntry& entry : locations_) {
        QRectF area(0, 0, toolTipSide, toolTipSide);
        area.moveCenter(pointOf(entry));
        if (area.contains(help->pos())) {
            // The place's names come from the service: they are shown as they are, never as markup.
            const QString shown = "<p style='white-space:pre'>" + toolTipText(entry).toHtmlEscaped() + "</p>";
            // Given the square, Qt hides the tip once the pointer leaves it.
            QToolTip::showText(help->globalPos(), shown, this, area.toAlignedRect());
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

void FLMapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawPicture(painter, worldPicture, QRectF(QPointF(0, 0), pictureSize(worldPicture)), palette());
    if (locations_.empty())
        return;

    painter.setRenderHint(QPainter::Antialiasing);
    const Colors colors(palette());
    // A ring that reads on land and on sea alike.
    painter.setPen(QPen(colors.field, 1.5));
    painter.setBrush(colors.accent);
    for (const LocationEntry& entry : locations_)
        painter.drawEllipse(pointOf(entry), ringRadius, ringRadius);

    QPen route(withAlpha(colors.warning, 0.8F), routeWidth);
    route.setCapStyle(Qt::RoundCap);
    painter.setPen(route);
    // Lines join neighbours in the list, not in the route: if hops 2 and 4 are listed and 3 is
    // not, one line runs from 2 to 4.
    for (size_t index = 1; index < locations_.size(); ++index)
        painter.drawLine(pointOf(locations_[index - 1]), pointOf(locations_[index]));

    // After a restart index_ is -1, which as a size_t is larger than any list, so no marker is
    // drawn before the first step. Drawn last, the marker lies over rings and lines.
    if (showNumber_ && size_t(index_) < locations_.size()) {
        const LocationEntry& marked = locations_[size_t(index_)];
        drawNumber(painter, marked.hop, pointOf(marked));
    }
}

void FLMapView::drawNumber(QPainter& painter, int number, const QPointF& point) const
{
    const Colors colors(palette());
    QFont font = this->font();
    font.setPointSize(markerFontSize);
    font.setBold(true);
    const QString digits = QString::number(number);
    const QFontMetricsF metrics(font);
    const qreal height = metrics.height();
    // With a font 14 high the radius is 8 and the capsule 16 high and 20 wide. It begins one
    // radius left of the point, so the extra width lies wholly to the right.
    const qreal radius = (height + 2) / 2;

    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(point.x() - radius, point.y() - radius, 2 * radius + markerStretch, 2 * radius),
                           radius, radius);
    painter.setPen(QPen(colors.bad.darker(160), 1.0));
    painter.setBrush(withAlpha(colors.bad, 0.85F));
    painter.drawPath(capsule);

    painter.setFont(font);
    painter.setPen(colors.onAccent);
    // The same rectangle as the capsule's, which keeps the digits in its middle; the two must
    // change together.
    const QRectF area(point.x() - radius, point.y() - radius, 2 * radius + markerStretch, 2 * radius);
    painter.drawText(area, Qt::AlignCenter, digits);
}

void FLMapView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    isTracking_ = true;
    isMouseInside_ = true;
    tell(mapCoordinates(event->position(), size()));
}

void FLMapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!isTracking_)
        return QWidget::mouseMoveEvent(event);
    // While the button is held, Qt sends moves from outside the view too. Leaving tells none once,
    // not at each further move, and coming back tells coordinates again.
    if (rect().contains(event->position().toPoint())) {
        isMouseInside_ = true;
        tell(mapCoordinates(event->position(), size()));
    } else {
        if (isMouseInside_)
            tell(std::nullopt);
        isMouseInside_ = false;
    }
}

void FLMapView::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button during a drag does not end it.
    if (!isTracking_ || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    isTracking_ = false;
    // None is shown until the next step of the marker, if the animation runs.
    tell(std::nullopt);
}

} // namespace fenlock
