#pragma once

// What the backup daemon takes, and the file in which it answers. See docs/daemon-protocol.md.

#include "model/daemon/Protocol.h"

namespace fenlock {

/// All are one-way.
enum class BackupMessageId : qint32 {
    ChgPermissionsOnVolume = 0,
    LaunchScript = 1,
    SetNEDate = 2,
    LaunchAsRoot = 3,
    RemoveScript = 5,
    SetDaemonActivation = 6,
    EngineReady = 7,
    ScriptExecutionEnded = 8,
    BlessSystem = 14,
    BlessClassic = 15,
    SetReminderDate = 16,
    DoNotAskForPassword = 17,
    LaunchScriptWithPermissions = 18,
};

/// The global preference file: for each user's id in decimal, the flags of each of that user's scripts.
namespace backupPreferences {
inline constexpr char path[] = "/Library/Preferences/Tolvane/Stowline/preferences.plist";
inline constexpr char scripts[] = "Scripts";
inline constexpr char runAsRoot[] = "RunAsRoot";
inline constexpr char doNotAskForPassword[] = "DoNotAskForPassword";
} // namespace backupPreferences

} // namespace fenlock
