#include "platform/DateFormat.h"

#include "platform/Clock.h"
#include "platform/Text.h"
#include "platform/UserDefaults.h"

#include <QDateTime>

#include <ctime>
#include <langinfo.h>

namespace fenlock {
namespace {

const QTime noon(12, 0);

std::optional<qint64> parseWords(const QString& typed)
{
    const auto says = [&](const char* word) { return typed.compare(text(word), Qt::CaseInsensitive) == 0; };
    if (says("now"))
        return currentTime();
    for (const auto& [word, days] : {std::pair("yesterday", -1), {"today", 0}, {"tomorrow", 1}}) {
        if (says(word))
            return QDateTime(QDateTime::fromSecsSinceEpoch(currentTime()).date().addDays(days), noon)
                .toSecsSinceEpoch();
    }
    return {};
}

std::optional<qint64> parsePattern(const QString& typed, const QString& pattern)
{
    constexpr int unset = -1;
    std::tm fields{.tm_hour = unset};
    const QByteArray bytes = typed.toUtf8();
    if (strptime(bytes, pattern.toUtf8(), &fields) != bytes.end())
        return {};

    const int year = fields.tm_year + 1900; // "%Y" takes "30" for the year 30.
    const QDate date(year < 100 ? year + 2000 : year, fields.tm_mon + 1, fields.tm_mday);
    const QTime time = fields.tm_hour == unset ? noon : QTime(fields.tm_hour, fields.tm_min, fields.tm_sec);
    const QDateTime moment(date, time);
    return time.isValid() && moment.isValid() ? std::optional(moment.toSecsSinceEpoch()) : std::nullopt;
}

} // namespace

QString shortDateFormat(const UserDefaults& defaults)
{
    return defaults.value("NSShortDateFormatString", QString(nl_langinfo(D_FMT)).replace("%y", "%Y")).toString();
}

QString dateAndTimeFormat(const UserDefaults& defaults, const QString& ownKey)
{
    if (const QString own = defaults.value(ownKey).toString(); !own.isEmpty())
        return own;
    const QString format =
        shortDateFormat(defaults) + ", " + defaults.value("NSTimeFormatString", QString(nl_langinfo(T_FMT))).toString();
    return format.contains('I') && !format.contains("%p") ? format + " %p" : format;
}

std::optional<qint64> parseDate(const QString& typed, const QString& pattern)
{
    const QString trimmed = typed.trimmed();
    for (const QString& form : QStringList{pattern, pattern.section(',', 0, 0), "%F %T", "%F %R", "%F"}) {
        if (const std::optional<qint64> time = parsePattern(trimmed, form))
            return time;
    }
    return parseWords(trimmed);
}

} // namespace fenlock
