/*
 * Opens the main application or its monitor by trying candidates in a fixed order until one
 * starts. For the main application, a message to a running instance comes first, then the desktop
 * entry found by identifier, then the one found by name, then the executable in the given folder.
 * A failed launch moves on to the next candidate, so the error returned is that of the last one
 * tried.
 */
#include "menu-extra/status/MainApplications.h"

#include "model/daemon/Protocol.h"
#include "platform/Desktop.h"
#include "platform/MessagePort.h"
#include "platform/UserDefaults.h"

#include <QFileInfo>
#include <QSettings>

namespace fenlock {
namespace {

constexpr char mainApplicationName[] = "Fenlock Q3";
constexpr char mainProgram[] = "fenlock";
constexpr char monitorIdentifier[] = "com.tolvane.Fenlock Monitor";
constexpr char monitorName[] = "Fenlock Monitor";

bool isOfThisGeneration(const DesktopEntry& application)
{
    const QSettings entry(application.path, QSettings::IniFormat);
    // An entry that can't be read or parsed gets the benefit of the doubt, unlike one that lacks
    // the key.
    if (entry.status() != QSettings::NoError)
        return true;
    const QString build = entry.value(QString("Desktop Entry/") + buildVersionKey).toString();
    // Only the first character is compared: "412" passes, while "39" and "12" do not.
    return !build.isEmpty() && build[0] > '3';
}

Result<> launchNamed(const QString& name)
{
    const auto application = findApplication(name);
    return application ? launchApplication(*application) : Error{name + " is not installed"};
}

} // namespace

Result<> openFenlock(const QString& programFolder)
{
    // One that runs already comes to the front: a second one would refuse to start.
    if (sendToPort(ports::mainApplication, ports::showMainWindow, std::chrono::seconds(5)) == PortStatus::Success)
        return {};
    // The identifier alone is not enough, since the earlier generation has it too.
    if (const auto found = findApplication(applicationIdentifier); found && isOfThisGeneration(*found)) {
        if (launchApplication(*found))
            return {};
    }
    if (launchNamed(mainApplicationName))
        return {};

    // Reached when neither desktop entry could be launched.
    const QString beside = programFolder + '/' + mainProgram;
    if (!QFileInfo(beside).isExecutable())
        return Error{QString(mainApplicationName) + " is not installed"};
    return launchApplication({.path = beside, .name = mainApplicationName, .command = {beside}});
}

Result<> openFenlockMonitor()
{
    if (launchNamed(monitorIdentifier))
        return {};
    return launchNamed(monitorName);
}

} // namespace fenlock
