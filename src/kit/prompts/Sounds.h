#pragma once

#include <QStringList>

namespace fenlock {

inline constexpr char ownSoundName[] = "Fenlock";

/// The sound files of the system's sound folders and of "/Library/Sounds", without their extensions, and our own
/// sound. Not sorted; a name that is found twice is listed twice.
QStringList soundNames();

/// Starts playing one of them with the desktop's player. Beeps when there is no such sound or no player.
void playSound(const QString& name);

} // namespace fenlock
