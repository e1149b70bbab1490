#pragma once

#include "kit/calendar/TimeOfDay.h"

#include <QPointF>

#include <optional>

namespace fenlock {

enum class ClockHand { Second, Minute, Hour };

/// The works of a clock whose hands can be turned. Angles are radians, clockwise from 12 o'clock; points are
/// measured from the centre of the face.
class ClockHands {
public:
    explicit ClockHands(TimeOfDay time = {});

    TimeOfDay time() const { return {hour_.whole, minute_.whole, second_.whole}; }
    double angleFromNorthForHand(ClockHand hand) const;
    bool isOnHand(ClockHand hand, QPointF point, double radius) const;

    /// Turns one hand by at most half a turn, and carries into the larger units.
    void updateTimeWithHand(ClockHand hand, double delta);
    void switchMeridian();

private:
    /// A shown number, and the fraction that a drag has gathered towards the next one.
    struct Counter {
        int whole;
        double exact = whole;

        void add(int amount);
        void turn(double amount);
    };

    Counter hour_;
    Counter minute_;
    Counter second_;
};

/// A hand's length as a share of the face's radius.
double lengthOfHand(ClockHand hand);

QPointF directionOfAngle(double angle);

/// None for the centre itself, which has no direction.
std::optional<double> angleOfPoint(QPointF point);

/// The turn from one angle to another that takes the short way round.
double shortestTurn(double from, double to);

} // namespace fenlock
