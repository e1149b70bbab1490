#include "platform/DateFormat.h"

#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "support/Testing.h"

namespace fenlock {
namespace {

TEST(DateFormat, ATwelveHourClockGetsItsMarkAndAnOwnFormatWins)
{
    UserDefaults defaults;
    EXPECT_EQ(dateAndTimeFormat(defaults, "Own"), "%m/%d/%Y, %H:%M:%S");
    defaults.setValue("NSShortDateFormatString", "%d.%m.%y");
    defaults.setValue("NSTimeFormatString", "%I:%M");
    EXPECT_EQ(dateAndTimeFormat(defaults), "%d.%m.%y, %I:%M %p");
    defaults.setValue("NSTimeFormatString", "%p %I:%M");
    EXPECT_EQ(dateAndTimeFormat(defaults), "%d.%m.%y, %p %I:%M");
    defaults.setValue("Own", "%I");
    EXPECT_EQ(dateAndTimeFormat(defaults, "Own"), "%I");
}

TEST(DateFormat, TypedDates)
{
    setFixedTime(100);
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"02.01.1970, 01:00 PM", 133'200},
        {" 2.1.1970 ", 129'600},
        {"1.1.00, 12:00 AM", 946'684'800},
        {"2200-01-01 00:00", 7'258'118'400},
        {"now", 100},
        {"Tomorrow", 129'600},
        {"31.02.2030", {}},
        {"2.1.1970 or so", {}},
        {"", {}},
    };
    for (const auto& [typed, time] : cases)
        EXPECT_EQ(parseDate(typed, "%d.%m.%Y, %I:%M %p"), time) << typed;
}

} // namespace
} // namespace fenlock
