#include "backup-reminder/scripts/SLScriptDetails.h"

#include "backup-reminder/scripts/BackupDaemon.h"
#include "model/daemon/BackupProtocol.h"
#include "platform/ConsoleUser.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

#include <QFile>

namespace fenlock {
namespace {

QVariantMap rightsOfScript(int index)
{
    const QVariantMap users = readPropertyList(systemPath(backupPreferences::path)).valueOr({}).toMap();
    return users[decimal(consoleUser())].toMap()[backupPreferences::scripts].toList().value(index).toMap();
}

} // namespace

bool SLScriptDetails::runAsRoot() const
{
    return flagValue(rightsOfScript(scriptIndex_)[backupPreferences::runAsRoot]);
}

void SLScriptDetails::setRunAsRoot(bool on) const
{
    SLILaunchAsRoot(consoleUser(), scriptIndex_, on);
}

bool SLScriptDetails::doNotAskForPassword() const
{
    return flagValue(rightsOfScript(scriptIndex_)[backupPreferences::doNotAskForPassword]);
}

void SLScriptDetails::setDoNotAskForPassword(bool on) const
{
    SLIDoNotAskForPassword(consoleUser(), scriptIndex_, on);
}

void SLScriptDetails::enablePermissionsOnVolume(const QString& path)
{
    SLIChgPermissionsOnVolume(QFile::encodeName(path));
}

} // namespace fenlock
