#pragma once

// The requests of the backup product. Each waits until it is delivered, for at most 10 s, and says whether it was;
// what the daemon made of it cannot be known. Any thread may make them.

#include <QByteArray>

namespace fenlock {

// As the backup application.
bool SLILaunchScript(quint32 first, quint32 second);
bool SLISetNEDate(quint32 first, quint32 second, quint32 third);
bool SLILaunchAsRoot(quint32 uid, qint32 scriptIndex, bool flag);
bool SLIRemoveScript(quint32 first, quint32 second);
bool SLISetDaemonActivation(quint8 on);
bool SLISetReminderDate(quint32 uid, quint32 date);
bool SLIDoNotAskForPassword(quint32 uid, qint32 scriptIndex, bool flag);

// As the backup engine. Paths are in the file system's encoding.
bool SLIChgPermissionsOnVolume(const QByteArray& path);
bool SLIEngineReady();
bool SLIScriptExecutionEnded();
bool SLIBlessSystem(const QByteArray& path);
bool SLIBlessClassic(const QByteArray& path);
bool SLILaunchScriptWithPermissions();

/// Asks the update daemon to open its application.
bool SLILaunchRWApp();

/// Asks the shared daemon for the version of the antivirus product. 0 without an answer.
quint32 SLGetHMXVersion();

} // namespace fenlock
