/*
 * Prepares the Qt application, then shows the reminder once and ends with status 0 after the
 * answer. QApplication must come before the controller, which holds a widget.
 */
#include "backup-reminder/SLAlertMainController.h"
#include "kit/look/Pictures.h"
#include "kit/look/Theme.h"
#include "kit/program/ProgramOptions.h"
#include "kit/prompts/Alert.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace fenlock;
    answerHelpAndVersion(argc, argv, "Reminds the user to make a backup.");
    QApplication application(argc, argv);
    setProgramName(text("Backup Reminder"));
    applyTheme(application);
    QApplication::setWindowIcon(picture("Alert Informational"));
    SLAlertMainController().run();
}
