/*
 * Runs the status menu as a tray process, one per session bus. Signal handling is set up first,
 * then the bus name is claimed, and only then are the theme, icon and menu built. Quit on the bus
 * and a termination signal both end the same event loop, so the cleanup after it runs either way.
 */
#include "kit/look/Pictures.h"
#include "kit/look/Theme.h"
#include "kit/program/ProgramOptions.h"
#include "menu-extra/FenlockMenuExtra.h"
#include "menu-extra/MenuExtraService.h"
#include "model/system/Privileges.h"
#include "platform/FileDescriptor.h"
#include "platform/Notifications.h"
#include "platform/PropertyList.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <tuple>
#include <unistd.h>

using namespace fenlock;

namespace {

int terminationPipe[2] = {-1, -1};

void noteTermination(int)
{
    const char signalled = 0;
    // A signal handler may call only async-signal-safe functions; write is one, while Qt's quit is
    // not.
    std::ignore = write(terminationPipe[1], &signalled, 1);
}

/// A logout ends the status menu as Quit does. The signals stay unblocked, for the applications that it starts.
FileDescriptor catchTermination()
{
    // Non-blocking, so that a full pipe cannot hang the handler; close-on-exec, so that started
    // programs don't inherit it. On failure no handler is installed and the signals keep their
    // default effect.
    if (pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return FileDescriptor();
    struct sigaction action {};
    action.sa_handler = noteTermination;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
    return FileDescriptor(terminationPipe[0]);
}

} // namespace

int main(int argc, char** argv)
{
    answerHelpAndVersion(argc, argv, "Shows the firewall's mode in the system tray, with a menu that switches it.");
    const FileDescriptor termination = catchTermination();
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("FenlockMenu");
    // Without this, closing the last window would end the program along with its tray icon.
    QApplication::setQuitOnLastWindowClosed(false);

    MenuExtraService service;
    if (!service.registerOnBus()) {
        std::fputs("FenlockMenu is running already, or there is no session bus.\n", stderr);
        return EXIT_FAILURE;
    }
    applyTheme(application);
    QApplication::setWindowIcon(picture("Fenlock"));

    FenlockMenuExtra extra(DaemonClient(), adminPrivileges(), resourceList("Menu"));
    extra.statusItem().show();

    std::optional<QSocketNotifier> terminated;
    if (termination) {
        terminated.emplace(termination.get(), QSocketNotifier::Read);
        // A signal that arrives before exec() leaves its byte in the pipe, so the notifier still
        // fires once the loop runs.
        QObject::connect(&*terminated, &QSocketNotifier::activated, &QCoreApplication::quit);
    }
    const int status = QApplication::exec();

    // The name is released before the menu unloads, and the notifications are flushed last, before
    // the process ends.
    service.unregisterFromBus();
    extra.willUnload();
    flushDistributedNotifications();
    return status;
}
