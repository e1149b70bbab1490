/*
 * Starts the application, or gives way when an instance already runs. The arguments are parsed
 * first, then the display is opened and the single instance claimed; a second start passes its
 * files to the running one and exits. The first instance connects the requests of later starts to
 * its main window controller and runs until that controller reports that it has finished.
 */
#include "app/MainWindowController.h"
#include "app/SingleInstance.h"
#include "app/window/ApplicationTitle.h"
#include "kit/look/Pictures.h"
#include "kit/look/Theme.h"
#include "kit/program/ProgramOptions.h"
#include "kit/prompts/Alert.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

using namespace fenlock;

namespace {

/// The settings files on the command line, as absolute paths. Parsed before a display is opened, so that --help and
/// --version work without one.
QStringList parseArguments(int argc, char** argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Fenlock Q3, the front end of the Fenlock personal firewall.");
    parser.addPositionalArgument("file", "A settings file (.fenl) to import.", "[file...]");
    parseBeforeDisplay(parser, argc, argv);

    QStringList files;
    // Made absolute here because the files may be handed to a running instance, whose working
    // directory can differ from this one.
    for (const QString& argument : parser.positionalArguments())
        files << QFileInfo(argument).absoluteFilePath();
    return files;
}

int giveWayToRunningInstance(const QStringList& files)
{
    // all_of is true for an empty list, so a start without files is ruled out first and gets the
    // alert. The hand-over stops at the first file that fails, and the alert is then shown as
    // well.
    if (!files.isEmpty() && std::ranges::all_of(files, SingleInstance::handOver))
        return EXIT_SUCCESS;
    runAlert(nullptr, {.title = text("An instance of Fenlock Q3 is already running.", "Fenlock"),
                       .message = text("To avoid potential settings conflicts, there can only be one instance running.",
                                       "Fenlock"),
                       .style = Alert::Critical});
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName("fenlock");
    const QStringList files = parseArguments(argc, argv);

    QApplication application(argc, argv);
    applyTheme(application);
    QApplication::setDesktopFileName(applicationIdentifier);
    QApplication::setWindowIcon(picture("Fenlock"));
    // Closing the last window must not end the program; the controller's finished signal does.
    QApplication::setQuitOnLastWindowClosed(false);
    setProgramName(applicationTitle);

    SingleInstance instance;
    if (!instance.claim())
        return giveWayToRunningInstance(files);

    Authorization authorization;
    MainWindowController controller(authorization, adminPrivileges());
    QObject::connect(&instance, &SingleInstance::openRequested, &controller, &MainWindowController::openFile);
    QObject::connect(&instance, &SingleInstance::showRequested, &controller, &MainWindowController::bringToFront);
    QObject::connect(&controller, &MainWindowController::finished, &QCoreApplication::exit);
    // Files are passed on before the event loop runs, and start follows in its first turn.
    for (const QString& file : files)
        controller.openFile(file);
    QTimer::singleShot(0, &controller, &MainWindowController::start);

    const int status = QApplication::exec();
    controller.applicationWillTerminate();
    return status;
}
