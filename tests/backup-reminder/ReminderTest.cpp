/*
 * Runs the backup reminder with a scripted answer to its alert and checks what each button leads
 * to. OK starts the backup application, which a fake program stands for, and Cancel has the daemon
 * store a new reminder date. The fixture installs a desktop entry so that the application can be
 * found.
 */
#include "backup-reminder/BackupApplication.h"
#include "backup-reminder/SLAlertMainController.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

#include "support/FakeProgram.h"
#include "support/Testing.h"
#include "support/ports/ScriptedPort.h"
#include "support/standin/Standin.h"
#include "support/widgets/Prompts.h"

#include <unistd.h>

namespace fenlock::test {
namespace {

constexpr char title[] = "It is time to back up your files.";

QString storedReminderDate()
{
    // The file keeps one dictionary for each user, under the user id as text. An unreadable file
    // or an absent key ends as an empty string, so a caller can poll this.
    const auto users = readPropertyList(systemPath("/Library/Preferences/Tolvane/Stowline/preferences.plist"));
    return users.valueOr({}).toMap()[QString::number(getuid())].toMap()["ReminderDate"].toString();
}

class Reminder : public testing::Test {
protected:
    Reminder()
    {
        // The %F is a placeholder for files and must be dropped: the program is expected to get
        // --now alone.
        putFile(homePath(".local/share/applications/stowline.desktop"),
                "[Desktop Entry]\nType=Application\nName=Stowline Q\nExec=stowline --now %F\n");
    }

    FakeProgram application_{"stowline"};
    Prompts prompts_;
};

TEST(ReminderOptions, HelpAndVersionNeedNoDisplay)
{
    expectOptionsWithoutDisplay("BackupReminder", "BackupReminder 3.");
}

TEST_F(Reminder, ShowsTheStoredDateAndOKOpensTheBackupApplication)
{
    putFile(homePath("Library/Preferences/com.tolvane.Stowline.plist"), R"({"SL Last Execution Date" = 1700000000;})");
    // The date format comes from this second file; with it, 1700000000 reads 14.11.2023.
    putFile(homePath(".config/fenlock/com.tolvane.Stowline.plist"), R"({NSShortDateFormatString = "%d.%m.%Y";})");
    ScriptedPort daemon("Stowlinne Daemon");
    prompts_.answer(title, "OK");
    SLAlertMainController().run();

    EXPECT_TRUE(prompts_.lastAlert().message.startsWith("Last backup: 14.11.2023\n"));
    EXPECT_EQ(application_.firstCall(), QStringList{"--now"});
    EXPECT_TRUE(daemon.takeRequests().isEmpty());
}

TEST_F(Reminder, WithoutABackupItSaysNeverAndCancelAsksForTomorrow)
{
    const Standin standin;
    setFixedTime(1'700'000'000);
    prompts_.answer(title, "Cancel");
    SLAlertMainController().run();

    EXPECT_TRUE(prompts_.lastAlert().message.startsWith("Last backup: Never\n"));
    EXPECT_TRUE(waitUntil([] { return storedReminderDate() == "1700086400"; }));
    EXPECT_TRUE(application_.calls().isEmpty());
}

TEST_F(Reminder, TheApplicationAtTheUsualPlaceComesFirst)
{
    const QString program = putFile(homePath("Stowline Q.app/Contents/MacOS/Stowline Q"));
    // The fixture's desktop entry is there as well, but its --now does not appear in the command.
    EXPECT_EQ(findBackupApplication(homePath("Stowline Q.app")).value().command, QStringList{program});
}

} // namespace
} // namespace fenlock::test
