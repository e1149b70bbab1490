/*
 * Checks when a script runs next, from a table of timetable entries, a fixed clock and the time of
 * its last run. Each case is written as a property list and loaded into the same model, which then
 * has to choose the earliest date among the active entries.
 */
#include "backup-reminder/scripts/SLScriptDetails.h"
#include "platform/Clock.h"
#include "platform/PropertyList.h"

#include "support/Testing.h"

#include <QScopeGuard>

namespace fenlock {
namespace {

/// A local time in March 2025, whose 2nd and 9th are Sundays.
qint64 march(const QString& dayAndTime)
{
    return QDateTime::fromString("2025-03-" + dayAndTime, Qt::ISODate).toSecsSinceEpoch();
}

// In type 0, Data1 is the weekday, 1 for Monday to 7 for Sunday and 0 for every day, followed by
// hour and minute. The closing comma lets entries be joined with +.
QByteArray entry(const char* type, const char* first, const char* second, const char* third = "0", const char* on = "1")
{
    return QString("{Type = %1; Data1 = %2; Data2 = %3; Data3 = %4; Activation = %5;},")
        .arg(type, first, second, third, on)
        .toUtf8();
}

TEST(Schedule, GivesTheEarliestNextRunInLocalTime)
{
    // The sign in TZ is reversed: this zone is ten hours ahead of UTC. It must be set before
    // march() turns a text into seconds.
    qputenv("TZ", "<+10>-10");
    const auto restore = qScopeGuard([] { qputenv("TZ", "UTC"); });
    const struct {
        QByteArray entries;
        const char* now;
        const char* next;
    } cases[] = {
        {entry("0", "0", "9"), "05T08:00:00", "05T09:00:00"},
        {entry("0", "0", "9"), "05T09:00:00", "05T09:00:00"},
        {entry("0", "0", "9"), "05T09:00:01", "06T09:00:00"},
        {entry("0", "1", "8", "30"), "05T08:00:00", "10T08:30:00"},
        {entry("0", "7", "9"), "02T08:00:00", "02T09:00:00"},
        {entry("0", "7", "9"), "02T10:00:00", "09T09:00:00"},
        {entry("0", "7", "9"), "05T10:00:00", "09T09:00:00"},
        {entry("1", "Hour", "1"), "04T13:30:00", "04T14:00:00"},
        {entry("1", "Minute", "20"), "04T12:20:00", "04T12:40:00"},
        {entry("1", "Week", "2"), "05T08:00:00", "06T12:00:00"},
        {entry("1", "Day", "1"), "01T08:00:00", "04T12:00:00"},
        {entry("1", "Day", "5") + entry("1", "Day", "0") + entry("1", "Hour", "-1") + entry("1", "Day", "3") +
             entry("0", "0", "9", "0", "2"),
         "05T08:00:00", "07T12:00:00"},
    };

    SLScriptDetails model;
    EXPECT_EQ(model.nextExecutionDate(), 0);
    // Entries of type 1 count from this run: with one hour, 13:30 leads to 14:00. In the last case
    // 5 and 3 days give the 9th and the 7th; the counts 0 and -1 and the entry with activation 2
    // are passed over, so the 7th wins.
    model.setLastExecutionDate(quint32(march("04T12:00:00")));
    for (const auto& [entries, now, next] : cases) {
        model.setTimeTable(parsePropertyList("{Scheduling = (" + entries + ");}")->toMap());
        setFixedTime(march(now));
        EXPECT_EQ(model.nextExecutionDate(), march(next)) << entries.toStdString() << " at " << now;
    }
}

} // namespace
} // namespace fenlock
