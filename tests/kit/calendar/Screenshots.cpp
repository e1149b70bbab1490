/*
 * Pictures the date sheet twice, first with the minutes focused and then with its picker disabled,
 * on one fixed date so that the pictures stay comparable.
 */
#include "kit/calendar/TACalendarPanel.h"
#include "support/widgets/Driving.h"
#include "support/widgets/Screenshot.h"

namespace fenlock::test {
namespace {

TEST(Screenshots, DateSheet)
{
    TACalendarPanel panel;
    panel.beginSheetForDate(QDateTime({2030, 9, 18}, {22, 9, 35}), nullptr, {}, {});
    showWindow(panel);
    find(panel, "minutes_").setFocus();
    screenshot(panel, "date-sheet");

    find(panel, "IBpicker_").setEnabled(false);
    screenshot(panel, "date-sheet-disabled");
}

} // namespace
} // namespace fenlock::test
