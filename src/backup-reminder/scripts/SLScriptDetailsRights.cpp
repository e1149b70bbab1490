#include "backup-reminder/scripts/SLScriptDetails.h"

#include "backup-reminder/scripts/BackupDaemon.h"
#include "platform/ConsoleUser.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

#include <QFile>

namespace fenlock {
namespace {

constexpr char globalPreferenceFile[] = "/Library/Preferences/Tolvane/Stowline/preferences.plist";

QVariantMap rightsOfScript(int index)
{
    const QVariantMap users = readPropertyList(systemPath(globalPreferenceFile)).valueOr({}).toMap();
    return users[decimal(consoleUser())].toMap()["Scripts"].toList().value(index).toMap();
}

} // namespace

bool SLScriptDetails::runAsRoot() const
{
    return flagValue(rightsOfScript(scriptIndex_)["RunAsRoot"]);
}

void SLScriptDetails::setRunAsRoot(bool on) const
{
    SLILaunchAsRoot(consoleUser(), scriptIndex_, on);
}

bool SLScriptDetails::doNotAskForPassword() const
{
    return flagValue(rightsOfScript(scriptIndex_)["DoNotAskForPassword"]);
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
