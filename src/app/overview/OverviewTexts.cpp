/*
 * Turns settings, dates and counts into the words and picture names of the overview. The functions
 * keep no state: what they need comes in as arguments, and the dates of the last cleaning and
 * purge are searched for in the user defaults at each call.
 */
#include "app/overview/OverviewTexts.h"

#include "platform/DateFormat.h"
#include "platform/UserDefaults.h"

namespace fenlock {
namespace {

constexpr char purgeKeyEnd[] = "All cookies Deletion";

QString lastDateText(const char* label, qint64 time, const UserDefaults& defaults)
{
    return formatText("%@ %@", text(label), formatDate(time, shortDateFormat(defaults)));
}

} // namespace

QString firewallModeText(FirewallMode mode)
{
    switch (mode) {
    case FirewallMode::NoRestrictions:
        return text("No restrictions");
    case FirewallMode::NoNetwork:
        return text("No network");
    case FirewallMode::ClientLocalServer:
        return text("Client, local Server");
    case FirewallMode::ServerOnly:
        return text("Server only");
    case FirewallMode::ClientOnly:
        return text("Client only");
    // Any mode not named above reads as customized, so a newly added mode would get this text
    // without a warning from the compiler.
    default:
        return text("Customized");
    }
}

QString onOffText(bool on)
{
    return text(on ? "On" : "Off");
}

// Joins the chosen alerts as a sentence would. The separator before "Mail" depends on whether
// "Sound" follows: all three give "Dialog, Mail & Sound", the first two alone "Dialog & Mail".
QString alertListText(Bits<SettingsOption> options)
{
    QString list;
    bool written = false;
    if (options.has(SettingsOption::AlertDialog)) {
        list += text("Dialog");
        written = true;
    }
    if (options.has(SettingsOption::AlertMail)) {
        if (written)
            list += text(options.has(SettingsOption::AlertSound) ? ", " : " & ");
        list += text("Mail");
        written = true;
    }
    if (options.has(SettingsOption::AlertSound)) {
        if (written)
            list += text(" & ");
        list += text("Sound");
    }
    // An empty row would read as one that was never filled.
    return list.isEmpty() ? text("None") : list;
}

qint64 lastCleaningTime(const UserDefaults& defaults)
{
    // Stays -1 when no kind of cleaning has an entry, the value that lastCleaningText tests for.
    // The history is a map of maps, with the times in the inner ones.
    qint64 latest = -1;
    for (const QVariant& kind : defaults.value("Cleaning History").toMap()) {
        for (const QVariant& time : kind.toMap())
            latest = qMax(latest, time.toLongLong());
    }
    return latest;
}

qint64 lastPurgeTime(const UserDefaults& defaults)
{
    qint64 latest = 0;
    for (const QString& key : defaults.keys()) {
        if (key.endsWith(purgeKeyEnd))
            latest = qMax(latest, defaults.value(key).toLongLong());
    }
    // The single older key counts when no key with the ending holds a positive time. If that is
    // absent too, the result is 0, which lastPurgeText takes as no purge.
    return latest > 0 ? latest : defaults.value("lastCookieFilesDelete").toLongLong();
}

QString lastCleaningText(const UserDefaults& defaults)
{
    const qint64 time = lastCleaningTime(defaults);
    return time == -1 ? text("No cleaning done") : lastDateText("Last done: ", time, defaults);
}

QString lastPurgeText(const UserDefaults& defaults)
{
    const qint64 time = lastPurgeTime(defaults);
    return time == 0 ? text("No purge done") : lastDateText("Last purge: ", time, defaults);
}

QString hostCountText(int count)
{
    if (count == 0)
        return text("   No hosts");
    return formatText("%d %@", count, text(count == 1 ? "host" : "hosts"));
}

QString notReadText()
{
    return text("Not read");
}

QString macPictureName(FirewallMode mode)
{
    return mode == FirewallMode::ClientLocalServer ? "mac local" : "mac only";
}

QString arrowPictureName(const QVariant& animationSet, FirewallMode mode)
{
    const QVariantList stems = animationSet.toList();
    const int index = int(mode);
    // A set with fewer stems than modes yields an empty name: with three stems, a mode of value 3
    // has none.
    if (index >= stems.size())
        return {};
    const QString stem = stems[index].toString();
    // A stem "arrow" gives "arrow1", except when the mode lets no network through, where the stem
    // itself is the name.
    return mode == FirewallMode::NoNetwork ? stem : stem + '1';
}

QString networkPictureName()
{
    return "Network Internet";
}

} // namespace fenlock
