#include "backup-reminder/SLAlertMainController.h"
#include "kit/look/Pictures.h"
#include "kit/look/Theme.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace fenlock;
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(text("Backup Reminder"));
    applyTheme(application);
    QApplication::setWindowIcon(picture("Alert Informational"));
    SLAlertMainController().run();
}
