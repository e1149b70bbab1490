#include "platform/Notifications.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/Version.h"
#include "support/Testing.h"
#include "support/standin/Standin.h"

namespace fenlock::test {
namespace {

QByteArray ask(const char* port, const QByteArray& request)
{
    return requestFromPort(port, request, std::chrono::seconds(20)).bytes;
}

TEST(OtherDaemons, TheSharedDaemonAnswersInAnEnvelope)
{
    const Standin standin;
    EXPECT_EQ(ask("Tolvane Daemon", "F5LKTLVX" + hex("00000003 00000004") + "F2LK"),
              "TLVXF5LK" + hex("00000003 00000004 00000001"));
    EXPECT_EQ(ask("Tolvane Daemon", "SLQ1TLVX" + hex("00000009 00000004") + "hmq6").size(), 20);
}

TEST(OtherDaemons, TheUpdateDaemonReportsTheInstalledVersionAndFinishesEveryCheck)
{
    const Standin standin;
    // mid(16) drops the header. The record is four bytes and then the version, padded to 128.
    const QByteArray record = ask("Renewick Daemon", "F3LKrwq0" + hex("00000064 00000004") + "F2LK").mid(16);
    EXPECT_EQ(record.mid(4), padded(productVersion().toUtf8(), 128));

    QObject context;
    int checks = 0;
    observeDistributedNotification("com.tolvane.renewick.CheckDone", {}, &context, [&] { ++checks; });
    const QByteArray check = "F3LKrwq0" + hex("00000002 00000000");
    sendToPort("Renewick Daemon", check, std::chrono::seconds(20)); // This sender does not stay for the reply.
    EXPECT_EQ(ask("Renewick Daemon", check).size(), 16);
    // Two, as the check whose sender left early must be finished too.
    EXPECT_TRUE(waitUntil([&] { return checks == 2; }));
}

TEST(OtherDaemons, TheBackupDaemonKeepsDatesAndFlagsBesideWhatTheFileHolds)
{
    const Standin standin;
    const QString path = systemPath("/Library/Preferences/Tolvane/Stowline/preferences.plist");
    // 0x1F5 is user 501 and 0x15180 is 86400, the date expected below.
    const QByteArray reminder = "SLQ1SLQ0" + hex("00000010 00000008 000001F5 00015180");
    putFile(path, "{ damaged");
    ask("Stowlinne Daemon", reminder);
    EXPECT_EQ(contentOf(path), "{ damaged");

    putFile(path, "{ 502 = { Kept = yes; }; }");
    ask("Stowlinne Daemon", reminder);
    // Index 1 in a list that does not exist yet: entry 0 is filled with an empty dictionary. The
    // index 0xFFFFFFFF further down is -1 and changes nothing.
    ask("Stowlinne Daemon", "SLQ1SLQ0" + hex("00000003 0000000C 000001F5 00000001 00000001"));
    ask("Stowlinne Daemon", "SLQ1SLQ0" + hex("00000011 0000000C 000001F5 00000001 00000000"));
    ask("Stowlinne Daemon", "SLQ1SLQ0" + hex("00000003 0000000C 000001F5 FFFFFFFF 00000001"));
    EXPECT_EQ(*readPropertyList(path), *parsePropertyList(R"({
        501 = { ReminderDate = "86400"; Scripts = ({}, { RunAsRoot = "1"; DoNotAskForPassword = "0"; }); };
        502 = { Kept = yes; }; })"));
}

} // namespace
} // namespace fenlock::test
