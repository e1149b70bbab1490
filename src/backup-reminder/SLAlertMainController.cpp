/*
 * Runs one reminder from question to answer. The alert's text is composed while the controller is
 * being constructed, so the preferences are read then and not in run. The answer leads either to a
 * launch or to a new reminder date sent to the backup daemon.
 */
#include "backup-reminder/SLAlertMainController.h"

#include "backup-reminder/BackupApplication.h"
#include "backup-reminder/scripts/BackupDaemon.h"
#include "backup-reminder/scripts/SLScriptDetails.h"
#include "platform/Clock.h"
#include "platform/ConsoleUser.h"
#include "platform/DateFormat.h"
#include "platform/SystemLog.h"
#include "platform/UserDefaults.h"

#include <QTimer>

namespace fenlock {
namespace {

constexpr qint64 postponement = 86'400;

QString lastBackupDate()
{
    // The date is 0 until the preferences are loaded, and would then read as "Never".
    SLScriptDetails scripts;
    scripts.loadPrefs();
    const qint32 date = scripts.globalLastExecutionDate();
    return date == 0 ? text("Never") : formatDate(date, shortDateFormat(UserDefaults(backupIdentifier)));
}

Alert reminder()
{
    return {
        .title = text("It is time to back up your files."),
        .message = formatText(text("Alert Label"), lastBackupDate()),
        .buttons = {text("OK"), text("Cancel")},
    };
}

} // namespace

SLAlertMainController::SLAlertMainController() : IBMainWindow_(reminder()) {}

void SLAlertMainController::run()
{
    // Queued beforehand, because runModal returns only after the answer.
    QTimer::singleShot(0, &IBMainWindow_, &QWidget::activateWindow);
    if (IBMainWindow_.runModal(nullptr))
        IBAlertOK();
    else
        IBAlertCancel();
}

void SLAlertMainController::IBAlertOK()
{
    launchApplication();
}

void SLAlertMainController::IBAlertCancel()
{
    SLISetReminderDate(consoleUser(), quint32(currentTime() + postponement));
}

void SLAlertMainController::launchApplication()
{
    const auto application = findBackupApplication();
    // A missing application becomes an Error, so it is logged just as a failed launch is.
    if (const auto launched =
            application ? fenlock::launchApplication(*application) : Error{"Stowline Q is not installed"};
        !launched)
        systemLog(launched.error().message);
}

} // namespace fenlock
