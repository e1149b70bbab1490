/*
 * Keeps a time as three counters and converts between them, angles and points on the face. For a
 * drag, angleOfPoint and shortestTurn yield the turn that updateTimeWithHand applies.
 */
#include "kit/calendar/ClockHands.h"

#include <cmath>
#include <numbers>

namespace fenlock {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

/// A shade less than a full turn, so that a turn of exactly one unit is not truncated to none.
constexpr double pointerTurn = 6.2831852;

constexpr double handReach = 2; // on each side of a hand's axis

} // namespace

// Moving both numbers by the same amount keeps the gathered fraction through a carry.
void ClockHands::Counter::add(int amount)
{
    whole += amount;
    exact += amount;
}

void ClockHands::Counter::turn(double amount)
{
    // Small turns add up here: from 10, three turns of 0.4 reach 11.2, and only the third shows
    // 11.
    exact += amount;
    whole = int(exact);
}

ClockHands::ClockHands(TimeOfDay time) : hour_{time.hour}, minute_{time.minute}, second_{time.second} {}

double ClockHands::angleFromNorthForHand(ClockHand hand) const
{
    if (hand == ClockHand::Second)
        return fullTurn * second_.whole / 60;
    if (hand == ClockHand::Minute)
        return fullTurn * (minute_.whole + second_.whole / 60.0) / 60;
    // In the afternoon this exceeds a full turn, which sine, cosine and shortestTurn disregard.
    return fullTurn * (hour_.whole + minute_.whole / 60.0) / 12;
}

bool ClockHands::isOnHand(ClockHand hand, QPointF point, double radius) const
{
    const QPointF axis = directionOfAngle(angleFromNorthForHand(hand));
    const double along = QPointF::dotProduct(point, axis);
    const double across = QPointF::dotProduct(point, {-axis.y(), axis.x()});
    return along >= 0 && along <= lengthOfHand(hand) * radius && std::abs(across) <= handReach;
}

void ClockHands::updateTimeWithHand(ClockHand hand, double delta)
{
    const double turns = delta / pointerTurn;
    if (hand == ClockHand::Hour)
        hour_.turn(turns * 12);
    else
        (hand == ClockHand::Minute ? minute_ : second_).turn(turns * 60);

    const auto wrap = [](Counter& counter, int limit) {
        // One carry suffices because half a turn adds at most about 30 units: 59 + 30 = 89 becomes
        // 29.
        const int carry = counter.whole < 0 ? -1 : counter.whole >= limit ? 1 : 0;
        counter.add(-carry * limit);
        return carry;
    };
    // Seconds must wrap first, as each carry can overflow the next unit: one second after 23:59:59
    // all three become 0. The carry out of the hours is dropped, as there is no date.
    minute_.add(wrap(second_, 60));
    hour_.add(wrap(minute_, 60));
    wrap(hour_, 24);
}

void ClockHands::switchMeridian()
{
    hour_.add(hour_.whole < 12 ? 12 : -12);
}

double lengthOfHand(ClockHand hand)
{
    return hand == ClockHand::Second ? 0.83 : hand == ClockHand::Minute ? 0.8 : 0.5;
}

QPointF directionOfAngle(double angle)
{
    // With y pointing down, angle 0 gives (0, -1), straight up; angleOfPoint is the inverse.
    return {std::sin(angle), -std::cos(angle)};
}

std::optional<double> angleOfPoint(QPointF point)
{
    if (point.isNull())
        return std::nullopt;
    return std::atan2(point.x(), -point.y());
}

double shortestTurn(double from, double to)
{
    // From 350 to 10 degrees the difference is -340, which the remainder turns into +20.
    return std::remainder(to - from, fullTurn);
}

} // namespace fenlock
