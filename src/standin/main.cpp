#include "platform/FileDescriptor.h"
#include "platform/SystemLog.h"
#include "platform/Version.h"
#include "standin/Daemons.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/signalfd.h>

using namespace fenlock;

namespace {

constexpr char purpose[] = "fenlock-standin keeps Fenlock's settings and measures traffic. "
                           "It does NOT filter packets, detect attacks, send alerts or run periodic exports.";

/// Becomes readable when the process is asked to end. To be called before any thread starts.
FileDescriptor catchTermination()
{
    // signalfd delivers only what the default action does not take first, so both signals must be
    // blocked. Threads inherit the mask of the thread that creates them; one started earlier could
    // still be killed by the signal.
    sigset_t caught;
    sigemptyset(&caught);
    sigaddset(&caught, SIGTERM);
    sigaddset(&caught, SIGINT);
    sigprocmask(SIG_BLOCK, &caught, nullptr);
    return FileDescriptor(signalfd(-1, &caught, SFD_CLOEXEC));
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN); // Whoever reads our output may go away.
    const FileDescriptor termination = catchTermination();

    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(productVersion());

    QCommandLineParser arguments;
    const QCommandLineOption demo("demo", "At the first start, add sample rules, hosts, attacks and log records.");
    arguments.setApplicationDescription(purpose);
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addOption(demo);
    // Ends the process itself for --help, --version or an unknown option, so no daemon starts in
    // those cases.
    arguments.process(application);

    standin::Daemons daemons;
    if (const Result<> started = daemons.start(arguments.isSet(demo)); !started) {
        systemLog("fenlock-standin cannot start: " + started.error().message);
        return EXIT_FAILURE;
    }
    std::puts(purpose);
    // Output to a pipe or file is buffered, and the line would otherwise stay unseen while the
    // event loop runs.
    std::fflush(stdout);

    // A signal that came during start-up is still pending, so the descriptor is readable at once
    // and the loop ends right after it begins.
    const QSocketNotifier terminated(termination.get(), QSocketNotifier::Read);
    QObject::connect(&terminated, &QSocketNotifier::activated, &QCoreApplication::quit);
    return QCoreApplication::exec();
}
