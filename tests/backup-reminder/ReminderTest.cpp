#include "backup-reminder/BackupApplication.h"
#include "backup-reminder/SLAlertMainController.h"
#include "platform/Clock.h"

#include "support/FakeProgram.h"
#include "support/Testing.h"
#include "support/ports/ScriptedPort.h"
#include "support/widgets/Prompts.h"

#include <unistd.h>

namespace fenlock::test {
namespace {

constexpr char title[] = "It is time to back up your files.";

class Reminder : public testing::Test {
protected:
    Reminder()
    {
        putFile(homePath(".local/share/applications/stowline.desktop"),
                "[Desktop Entry]\nType=Application\nName=Stowline Q\nExec=stowline --now %F\n");
    }

    FakeProgram application_{"stowline"};
    ScriptedPort daemon_{"Stowlinne Daemon"};
    Prompts prompts_;
};

TEST_F(Reminder, ShowsTheStoredDateAndOKOpensTheBackupApplication)
{
    putFile(homePath("Library/Preferences/com.tolvane.Stowline.plist"), R"({"SL Last Execution Date" = 1700000000;})");
    putFile(homePath(".config/fenlock/com.tolvane.Stowline.plist"), R"({NSShortDateFormatString = "%d.%m.%Y";})");
    prompts_.answer(title, "OK");
    SLAlertMainController().run();

    EXPECT_TRUE(prompts_.lastAlert().message.startsWith("Last backup: 14.11.2023\n"));
    EXPECT_EQ(application_.firstCall(), QStringList{"--now"});
    EXPECT_TRUE(daemon_.takeRequests().isEmpty());
}

TEST_F(Reminder, WithoutABackupItSaysNeverAndCancelAsksForTomorrow)
{
    setFixedTime(0x60000000);
    prompts_.answer(title, "Cancel");
    SLAlertMainController().run();

    EXPECT_TRUE(prompts_.lastAlert().message.startsWith("Last backup: Never\n"));
    const QByteArray uid = QByteArray::fromHex(QByteArray::number(getuid(), 16).rightJustified(8, '0'));
    EXPECT_THAT(daemon_.takeRequests(),
                testing::ElementsAre("SLQ1SLQ0" + hex("00000010 00000008") + uid + hex("60015180")));
}

TEST_F(Reminder, TheApplicationAtTheUsualPlaceComesFirst)
{
    const QString program = putFile(homePath("Stowline Q.app/Contents/MacOS/Stowline Q"));
    EXPECT_EQ(findBackupApplication(homePath("Stowline Q.app")).value().command, QStringList{program});
}

} // namespace
} // namespace fenlock::test
