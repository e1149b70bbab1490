#include "backup-reminder/SLAlertMainController.h"
#include "kit/look/Pictures.h"
#include "kit/look/Theme.h"
#include "platform/Version.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

/// Before a display is opened, so that --help and --version work without one.
void parseArguments(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Reminds the user to make a backup.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(application);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace fenlock;
    QCoreApplication::setApplicationVersion(productVersion());
    parseArguments(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(text("Backup Reminder"));
    applyTheme(application);
    QApplication::setWindowIcon(picture("Alert Informational"));
    SLAlertMainController().run();
}
