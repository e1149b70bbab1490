/*
 * Presses, drags and releases the mouse at angles on the clock's face and checks the times it
 * reports. A minute or a second is 6 degrees and an hour 30, and the fixture keeps each reported
 * time in order.
 */
#include "CalendarTesting.h"

namespace fenlock::test {
namespace {

using testing::ElementsAre;

class Clock : public testing::Test {
protected:
    Clock()
    {
        clock.resize(clock.sizeHint());
        QObject::connect(&clock, &TAClockView::timeDidChange, [this](TimeOfDay time) { told.push_back(time); });
    }

    TAClockView clock;
    std::vector<TimeOfDay> told;
};

TEST_F(Clock, ADraggedHandCarriesIntoTheLargerUnits)
{
    // In the first case the minute hand stands at 59.5 * 6 = 357 degrees, and passing 12 o'clock
    // adds an hour. In the last the hour hand makes a full turn, which is 12 hours, so 3 becomes
    // 15. The stops between are needed to show which way the hand went.
    const struct {
        TimeOfDay from;
        QList<double> degrees;
        TimeOfDay to;
    } cases[] = {
        {{3, 59, 30}, {357, 4}, {4, 0, 30}},           {{3, 0, 30}, {3, 356}, {2, 59, 30}},
        {{23, 59, 50}, {300, 1}, {0, 0, 0}},           {{0, 0, 0}, {0, 353}, {23, 59, 59}},
        {{11, 0, 30}, {330, 5}, {12, 0, 30}},          {{23, 0, 30}, {330, 5}, {0, 0, 30}},
        {{3, 0, 30}, {90, 200, 320, 91}, {15, 0, 30}},
    };
    for (const auto& [from, degrees, to] : cases) {
        clock.setTime({1, 1, 1}); // drops the fraction of the last drag
        clock.setTime(from);
        told.clear();
        dragHand(clock, degrees);
        ASSERT_FALSE(told.empty()) << testing::PrintToString(from);
        EXPECT_EQ(told.back(), to);
    }
}

TEST_F(Clock, IgnoresTheCenterAndTheBareFace)
{
    clock.setTime({9, 15, 0});
    // No hand stands at 180 degrees at 9:15:00, so this drag moves nothing.
    dragHand(clock, {180, 200});
    pressAt(clock, onFace(clock, 90));
    // The center gives no direction, and 92 degrees is still minute 15, so only 121 degrees,
    // minute 20, is reported.
    dragTo(clock, clock.clockFrame().center());
    dragTo(clock, onFace(clock, 92));
    dragTo(clock, onFace(clock, 121));
    EXPECT_THAT(told, ElementsAre(TimeOfDay{9, 20, 0}));
}

TEST_F(Clock, AHiddenSecondHandUncoversTheOneBeneath)
{
    EXPECT_EQ(clock.handAtPoint(onFace(clock, 0)), ClockHand::Second);
    clock.setShowSecondHand(false);
    EXPECT_EQ(clock.handAtPoint(onFace(clock, 0)), ClockHand::Minute);
}

TEST_F(Clock, TheMeridianSwitchesUnlessTheDragLeavesIt)
{
    const QPointF mark = clock.meridianArea().center();
    clock.setTime({9, 15, 0});
    // Pressed on the mark but released away from it, which changes nothing.
    pressAt(clock, mark);
    dragTo(clock, {0, 0});
    releaseAt(clock, {0, 0});
    EXPECT_EQ(clock.time().hour, 9);

    // Leaving the mark and coming back before the release still switches, from 9 to 21; the plain
    // click then switches back.
    pressAt(clock, mark);
    dragTo(clock, {0, 0});
    dragTo(clock, mark);
    releaseAt(clock, mark);
    clickAt(clock, mark);
    EXPECT_THAT(told, ElementsAre(TimeOfDay{21, 15, 0}, TimeOfDay{9, 15, 0}));
}

} // namespace
} // namespace fenlock::test
