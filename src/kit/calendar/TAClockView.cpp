/*
 * Draws an analog clock and lets the mouse change its time. A left press starts one of two
 * gestures: holding the AM/PM mark, or dragging a hand, whose state stays in drag_ until release.
 * Both change hands_, from which the time is read and the clock painted. A drag reports each
 * change of time as it happens, while the mark reports only on release, since leaving it with the
 * button down takes the switch back. Hand positions are relative to the clock's centre, the mark's
 * to the view.
 */
#include "kit/calendar/TAClockView.h"

#include "kit/look/Fonts.h"
#include "kit/look/Shapes.h"

#include <QLocale>
#include <QMouseEvent>

#include <algorithm>
#include <numbers>

namespace fenlock {
namespace {

constexpr QSizeF meridianSize(34, 20);
constexpr int marksOnFace = 60;
constexpr int marksInHour = 5;

// Expects the painter's origin at the clock's centre. A negative `from` starts the line on the far
// side of the centre, which gives a hand its tail.
void drawRay(QPainter& painter, double angle, double from, double to, const QColor& color, double width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(directionOfAngle(angle) * from, directionOfAngle(angle) * to);
}

} // namespace

TAClockView::TAClockView(QWidget* parent) : QWidget(parent)
{
    // Taking the focus ends an edit in the time field beside it, which is also the keyboard's way to the time.
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without tracking, moves arrive only while a button is down, and the open hand could not
    // appear on hovering.
    setMouseTracking(true);
}

void TAClockView::setTime(TimeOfDay time)
{
    if (time == hands_.time())
        return;
    hands_ = ClockHands(time);
    update();
}

void TAClockView::setShowSecondHand(bool show)
{
    showSecondHand_ = show;
    update();
}

QRectF TAClockView::clockFrame() const
{
    return centeredSquare(rect(), std::min(width(), height()));
}

QRectF TAClockView::meridianArea() const
{
    // In the bottom right corner, clear of the round face at the hinted size: for 184 by 152, the
    // mark's nearest corner is 58 across and 56 down from the centre, about 80.6 away, and the
    // radius is 76.
    return {QPointF(width() - meridianSize.width(), height() - meridianSize.height()), meridianSize};
}

std::optional<ClockHand> TAClockView::handAtPoint(QPointF point) const
{
    for (const ClockHand hand : {ClockHand::Second, ClockHand::Minute, ClockHand::Hour}) {
        const bool isShown = hand != ClockHand::Second || showSecondHand_;
        if (isShown && hands_.isOnHand(hand, point - clockFrame().center(), radius()))
            return hand;
    }
    return std::nullopt;
}

void TAClockView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The mark is tested first, so it wins over a hand at the same point.
    if (meridianArea().contains(event->position())) {
        tracksMeridian_ = true;
        setMeridianPressed(true);
    } else if (const std::optional<ClockHand> hand = handAtPoint(event->position())) {
        // Starts from the hand's own angle, not the pointer's, so the first move brings the hand
        // into line with the pointer.
        drag_ = HandDrag{*hand, hands_.angleFromNorthForHand(*hand)};
        setCursor(Qt::ClosedHandCursor);
    }
}

void TAClockView::mouseMoveEvent(QMouseEvent* event)
{
    if (tracksMeridian_)
        setMeridianPressed(meridianArea().contains(event->position()));
    else if (drag_)
        dragHandTo(event->position());
    else
        setCursor(handAtPoint(event->position()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

void TAClockView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Read before the flags are cleared. They are cleared directly, because
    // setMeridianPressed(false) would move the hour back.
    const bool switchedMeridian = meridianPressed_;
    tracksMeridian_ = meridianPressed_ = false;
    drag_.reset();
    unsetCursor();
    if (switchedMeridian) {
        update();
        emit timeDidChange(time());
    }
}

void TAClockView::dragHandTo(QPointF point)
{
    // A point without an angle leaves the hand and the drag as they are.
    const std::optional<double> angle = angleOfPoint(point - clockFrame().center());
    if (!angle)
        return;
    const TimeOfDay before = time();
    // The hand is moved by the turn since the last point, not set to an angle. The stored angle
    // then advances even if the time reads the same, so that no part of a turn is counted twice.
    hands_.updateTimeWithHand(drag_->hand, shortestTurn(drag_->angle, *angle));
    drag_->angle = *angle;
    if (time() != before) {
        update();
        emit timeDidChange(time());
    }
}

void TAClockView::setMeridianPressed(bool pressed)
{
    if (pressed == meridianPressed_)
        return;
    meridianPressed_ = pressed;
    // Runs on every change of the pressed state, so sliding off the mark undoes the switch and
    // sliding back makes it again.
    hands_.switchMeridian();
    update();
}

void TAClockView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn before the origin moves, as the mark is placed in the view's coordinates; the face and
    // the hands need the origin at the centre.
    drawMeridian(painter);
    painter.translate(clockFrame().center());
    drawFace(painter);
    drawClockHands(painter);
}

void TAClockView::drawFace(QPainter& painter) const
{
    const Colors colors(palette());
    drawBox(painter, clockFrame().translated(-clockFrame().center()), radius(), colors.field, colors.separator);

    painter.setFont(scaled(font(), 0.85));
    // Counting from 1 to 60 makes the top numeral 60 / 5 = 12, where a count from 0 would write 0.
    // Mark 15 lies a quarter turn on and reads 3.
    for (int mark = 1; mark <= marksOnFace; ++mark) {
        const double angle = 2 * std::numbers::pi * mark / marksOnFace;
        if (mark % marksInHour != 0) {
            drawRay(painter, angle, radius() - 7, radius() - 5, colors.border, 1);
            continue;
        }
        drawRay(painter, angle, radius() - 9, radius() - 5, colors.secondaryText, 1.5);
        QRectF numeral(0, 0, 24, 24);
        numeral.moveCenter(directionOfAngle(angle) * (radius() - 20));
        painter.drawText(numeral, Qt::AlignCenter, QString::number(mark / marksInHour));
    }
}

void TAClockView::drawClockHands(QPainter& painter) const
{
    const Colors colors(palette());
    const QColor accent = isEnabled() ? colors.accent : colors.disabledText;
    const auto drawHand = [&](ClockHand hand, double tail, const QColor& color, double width) {
        drawRay(painter, hands_.angleFromNorthForHand(hand), -tail, lengthOfHand(hand) * radius(), color, width);
    };
    drawHand(ClockHand::Minute, 0.1 * radius(), colors.text, 3);
    drawHand(ClockHand::Hour, 4, colors.text, 4);
    if (showSecondHand_)
        drawHand(ClockHand::Second, 12, accent, 1.5);
    // Painted last, to cover the place where the hands cross.
    drawBox(painter, {-4, -4, 8, 8}, 4, colors.field, showSecondHand_ ? accent : colors.text, 2);
}

void TAClockView::drawMeridian(QPainter& painter) const
{
    const Colors colors(palette());
    const QRectF area = meridianArea();
    drawBox(painter, area, area.height() / 2, withAlpha(colors.text, meridianPressed_ ? 0.18F : 0.08F));
    painter.setFont(emphasized(scaled(font(), 0.85)));
    painter.setPen(colors.text);
    // While the mark is held, the hour has already moved, so the text shows the half of the day
    // that a release would keep.
    painter.drawText(area, Qt::AlignCenter, time().hour < 12 ? locale().amText() : locale().pmText());
}

} // namespace fenlock
