#pragma once

#include "kit/calendar/CalendarDay.h"
#include "kit/calendar/TAClockView.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Pointer.h"

#include <QtMath>

namespace fenlock {

inline void PrintTo(const TimeOfDay& time, std::ostream* out)
{
    *out << time.hour << ':' << time.minute << ':' << time.second;
}

namespace test {

/// A point on the face, `degrees` clockwise from 12 o'clock and within the reach of every hand.
inline QPointF onFace(const TAClockView& clock, double degrees)
{
    const double angle = qDegreesToRadians(degrees);
    return clock.clockFrame().center() + 30 * QPointF(std::sin(angle), -std::cos(angle));
}

/// Grabs the hand at the first angle and drags it through the others.
inline void dragHand(TAClockView& clock, const QList<double>& degrees)
{
    pressAt(clock, onFace(clock, degrees.first()));
    for (const double angle : degrees.sliced(1))
        dragTo(clock, onFace(clock, angle));
    releaseAt(clock, onFace(clock, degrees.last()));
}

} // namespace test
} // namespace fenlock
