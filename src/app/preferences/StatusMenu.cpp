/*
 * Controls the tray program from outside and keeps no state of its own: whether it runs is asked
 * of the session bus, and whether it starts with the session rests on an autostart file. start()
 * launches the program first and then writes the file; quit() removes the file and then sends the
 * request to quit.
 */
#include "app/preferences/StatusMenu.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/SystemLog.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>

namespace fenlock {
namespace {

constexpr char programName[] = "FenlockMenu";
constexpr char objectPath[] = "/com/tolvane/FenlockMenu";

// `program` goes into the Exec line unchanged, so the caller must have quoted it: start() passes
// "/opt/my apps/FenlockMenu" with its double quotes.
QByteArray autostartEntry(const QString& program)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Fenlock status menu\n"
           "Comment=Shows the firewall's mode in the system tray\n"
           "Exec=" +
           QFile::encodeName(program) +
           "\n"
           "Icon=com.tolvane.Fenlock\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

} // namespace

QString StatusMenu::autostartEntryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/autostart/com.tolvane.FenlockMenu.desktop";
}

bool StatusMenu::hasTray() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool StatusMenu::isInstalled() const
{
    return QFileInfo(programPath(programName)).isExecutable();
}

bool StatusMenu::isRunning() const
{
    // interface() is null without a connection to the session bus; the program then counts as not
    // running.
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(busName).value();
}

bool StatusMenu::start()
{
    const QString program = programPath(programName);
    // Launching comes first, so a program that cannot be started leaves no new autostart entry
    // behind.
    if (!QProcess::startDetached(program, {}))
        return false;
    // Quoted in the desktop entry's own way, so that a folder with blanks still names the program.
    const QString quoted = '"' + QString(program).replace('\\', "\\\\").replace('"', "\\\"") + '"';
    // Without the entry it still runs, for this session.
    if (const Result<> written = writeFile(autostartEntryPath(), autostartEntry(quoted), {.createFolders = true});
        !written)
        systemLog(written.error().message);
    return true;
}

void StatusMenu::quit()
{
    QFile::remove(autostartEntryPath());
    // The call does not wait for an answer, so isRunning() may still be true just after. The bus
    // name serves as the interface name too.
    QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(busName, objectPath, busName, "Quit"),
                                       QDBus::NoBlock);
}

} // namespace fenlock
