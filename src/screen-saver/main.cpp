/*
 * Starts the screen saver in a window, inside a host window or full screen, or runs the sheet for
 * the order of the services. The options are read before QApplication exists, because an embedded
 * saver has to settle the Qt platform first. The event loop then runs, unless the sheet alone was
 * wanted or the host window could not be used.
 */
#include "kit/look/Pictures.h"
#include "kit/look/Theme.h"
#include "kit/program/ProgramOptions.h"
#include "kit/prompts/Alert.h"
#include "platform/SystemLog.h"
#include "screen-saver/SaverHost.h"

#include <QApplication>
#include <QCommandLineParser>

using namespace fenlock;

namespace {

struct Options {
    bool configure = false;
    bool inWindow = false;
    /// As a number in C's notation; empty for none.
    QString hostWindow;
};

/// Parsed before a display is opened, so that --help and --version work without one.
Options parseArguments(int argc, char** argv)
{
    const QCommandLineOption configure("configure", "Choose the order of the services.");
    const QCommandLineOption window("window", "Run in a window.");
    const QCommandLineOption windowId("window-id", "Run inside the X11 window <id>.", "id");
    const QCommandLineOption root("root",
                                  "Run in the window that XScreenSaver provides, or else full screen (the default).");

    QCommandLineParser parser;
    parser.setApplicationDescription("A screen saver that shows the network traffic which Fenlock measures.");
    // XScreenSaver writes its options with one dash; without this mode -root would be read as the
    // letters r, o, o and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({configure, window, windowId, root});
    parseBeforeDisplay(parser, argc, argv);
    // --window-id wins over the environment; with neither, the string is empty and means no host
    // window.
    return {parser.isSet(configure), parser.isSet(window),
            parser.isSet(windowId) ? parser.value(windowId) : qEnvironmentVariable("XSCREENSAVER_WINDOW")};
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseArguments(argc, argv);
    const bool embedded = !options.hostWindow.isEmpty() && !options.inWindow && !options.configure;
    if (embedded) // Also on a Wayland desktop, that window is an X11 window.
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication application(argc, argv);
    applyTheme(application);
    QApplication::setWindowIcon(picture("Fenlock"));
    setProgramName(text("Fenlock Screen Saver"));

    SaverHost host;
    if (options.inWindow)
        host.showInWindow();
    // Comes after showInWindow(), so that with both options the sheet goes over the view that is
    // there already.
    if (options.configure)
        host.configure();
    if (options.inWindow)
        return QApplication::exec();
    if (options.configure)
        return EXIT_SUCCESS;

    // Base 0 reads 0x1c00007 and 29360135 as the same window. Text that is no number gives 0,
    // which no window has, so it ends in the error below.
    if (!embedded) {
        host.showFullScreen();
    } else if (const Result<> shown = host.showInside(options.hostWindow.toULong(nullptr, 0)); !shown) {
        systemLog(shown.error().message);
        return EXIT_FAILURE;
    }
    return QApplication::exec();
}
