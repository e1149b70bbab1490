#pragma once

// What the Overview says of each setting. None of it needs a widget.

#include "model/records/Settings.h"

#include <QVariant>

#include <optional>

namespace fenlock {

class UserDefaults;

QString firewallModeText(FirewallMode mode);
QString onOffText(bool on);

/// The ways in which an attack is announced: "Dialog, Mail & Sound", or "None".
QString alertListText(Bits<SettingsOption> options);

/// The latest time in the default "Cleaning History"; -1 when nothing was ever cleaned.
qint64 lastCleaningTime(const UserDefaults& defaults);
/// The latest deletion of all cookies of a browser, or else the last deletion of the cookie files; 0 for never.
qint64 lastPurgeTime(const UserDefaults& defaults);

QString lastCleaningText(const UserDefaults& defaults);
QString lastPurgeText(const UserDefaults& defaults);

/// "   No hosts", "1 host", "12 hosts".
QString hostCountText(int count);
/// In place of what a record would show that was never read.
QString notReadText();

/// The pictures that show a mode: what the Mac is, what passes, and the network. The arrow is none for a mode that the
/// list has no picture for.
QString macPictureName(FirewallMode mode);
QString arrowPictureName(const QVariant& animationSet, FirewallMode mode);
QString networkPictureName();

} // namespace fenlock
