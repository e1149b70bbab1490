/*
 * Draws a ring with an arc that turns while animating. Painting starts a timer for one frame, and
 * its timeout turns the arc and asks for the next painting.
 */
#include "kit/forms/Spinner.h"

#include "kit/look/Colors.h"

#include <QPainter>

namespace fenlock {
namespace {

constexpr int frameMs = 40;
constexpr int degreesPerFrame = 15;
constexpr int arcDegrees = 100;
constexpr int unitsPerDegree = 16;

} // namespace

Spinner::Spinner(int side)
{
    setFixedSize(side, side);
}

void Spinner::setAnimating(bool animating)
{
    // Only a change repaints: it starts the chain or blanks the widget.
    if (std::exchange(animating_, animating) != animating)
        update();
}

// Each painting asks for the next, so a spinner that is out of sight costs nothing.
void Spinner::paintEvent(QPaintEvent*)
{
    if (!animating_)
        return;
    const Colors colors(palette());
    const qreal thickness = std::max(2.0, width() / 10.0);
    const QRectF ring = QRectF(rect()).adjusted(thickness, thickness, -thickness, -thickness);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.separator, thickness));
    painter.drawEllipse(ring);
    painter.setPen(QPen(colors.accent, thickness, Qt::SolidLine, Qt::RoundCap));
    // Qt counts counterclockwise in sixteenths of a degree, so the minus turns the arc clockwise:
    // 30 degrees give a start of -480.
    painter.drawArc(ring, -degrees_ * unitsPerDegree, arcDegrees * unitsPerDegree);
    // An extra painting must not put off the frame already awaited.
    if (!nextFrame_.isActive())
        nextFrame_.start(frameMs, this);
}

void Spinner::timerEvent(QTimerEvent*)
{
    nextFrame_.stop();
    degrees_ = (degrees_ + degreesPerFrame) % 360;
    update();
}

} // namespace fenlock
