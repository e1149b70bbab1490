// What the firewall daemon does with each request.

#include "model/log/LogFile.h"
#include "model/records/Predefined.h"
#include "model/system/TrafficBlock.h"
#include "platform/Clock.h"
#include "platform/FileDescriptor.h"
#include "platform/Notifications.h"
#include "platform/Paths.h"
#include "standin/state/Store.h"
#include "support/OtherUser.h"
#include "support/Testing.h"
#include "support/standin/Standin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fenlock::test {
namespace {

using Client = DaemonClient;
using namespace std::chrono_literals;

struct Requests : testing::Test {
    QByteArray ask(qint32 id, const QByteArray& payload = {}) const
    {
        return requestPayload(ports::firewall, {codes::application, codes::firewallDaemon, id, payload}, 20s).bytes;
    }

    QString configurations() const
    {
        const FLConfigurationManager manager = standin.get(&Client::FLMPGetConfigurationManager);
        QStringList names;
        // The size before the append is the index of the name at hand, so the star lands on the
        // active configuration, as in "Default Home Work*".
        for (const ConfigurationName& name : manager.names)
            names << name.toString() + (names.size() == manager.activeIndex ? "*" : "");
        return names.join(' ');
    }

    void listen()
    {
        // Each event is watched under two senders: the plain name for the front end, and the name
        // with an underscore for the helper, which tells the two apart in heard.
        for (const char* event : {"FIREWALLCHANGED", "CONFIGURATIONCHANGED", "APPLICATIONCHANGED", "STOPLISTCHANGED",
                                  "FRIENDLISTCHANGED", "SETTINGSIMPORTED"}) {
            observeDistributedNotification("Fenlock FrontEnd", event, &context, [=, this] { heard << event; });
            const QString twin = QString("_") + event;
            observeDistributedNotification("Fenlock Helper App", twin, &context, [=, this] { heard << twin; });
        }
    }

    QString takeHeard()
    {
        // Requests are not waited for, so the sync comes first: otherwise an announcement could be
        // heard late and be counted for the next case. The exchange empties the list for the same
        // reason.
        standin.sync();
        return std::exchange(heard, {}).join(' ');
    }

    std::vector<FLLogRecord> log()
    {
        // Log records are sent without a reply, so the file is complete only after the sync.
        standin.sync();
        return parseLogFile(contentOf(systemPath(logFilePath)));
    }

    Standin standin;
    const Client& client = standin.client();
    QObject context;
    QStringList heard;
};

TEST_F(Requests, EveryRecordSurvivesARestartAndEightBelongToTheConfiguration)
{
    // A set's id follows its get's. The byte that is flipped lies in a name or among flags that nobody knows.
    const std::vector<qint32> perConfiguration{11, 13, 15, 17, 19, 36, 42, 46};
    const std::vector<qint32> shared{6, 8, 24, 26, 28, 44};
    const std::map<qint32, qsizetype> flipped{{6, 2}, {8, 10}, {44, 4}};
    // The vault gets an entry so that its record has a name to alter. The copy is made before any
    // edit, which lets "Other" keep the values stored in before.
    client.FLMPSetDataVault({{{.label = "Card"}}});
    client.FLMPDuplicateConfiguration("Default", "Other");

    std::map<qint32, QByteArray> before;
    std::map<qint32, QByteArray> edited;
    for (const auto& ids : {perConfiguration, shared}) {
        for (const qint32 id : ids) {
            edited[id] = before[id] = ask(id);
            ASSERT_FALSE(before[id].isEmpty()) << id;
            // Flips one bit at offset 2, 10 or 4 for the ids 6, 8 and 44, and in the first byte
            // for the rest. The changed record goes back under the next id.
            edited[id][flipped.contains(id) ? flipped.at(id) : 0] ^= 0x40;
            ask(id + 1, edited[id]);
        }
    }
    standin.restart();
    for (const auto& [id, bytes] : edited)
        EXPECT_EQ(ask(id), bytes) << id;

    // In the copy the eight records still have their earlier bytes, as the edits went to
    // "Default". The shared ones show the edits whichever configuration is active.
    client.FLMPSetActiveConfigurationName("Other");
    for (const qint32 id : perConfiguration)
        EXPECT_EQ(ask(id), before[id]) << id;
    for (const qint32 id : shared)
        EXPECT_EQ(ask(id), edited[id]) << id;
}

TEST_F(Requests, ConfigurationsAreCopiedRenamedAndDeletedButNeverConfused)
{
    client.FLMPDuplicateConfiguration("Default", "Home");
    client.FLMPDuplicateConfiguration("Default", "Work");
    client.FLMPSetActiveConfigurationName("Work");
    EXPECT_EQ(configurations(), "Default Home Work*");

    // None of these six may change anything: a name that is taken, an unknown source, a rename to
    // a taken and to an empty name, the deletion of the active configuration and a switch to an
    // unknown one.
    client.FLMPDuplicateConfiguration("Default", "Home");
    client.FLMPDuplicateConfiguration("Unknown", "Copy");
    client.FLMPRenameConfiguration("Home", "Work");
    client.FLMPRenameConfiguration("Home", "");
    client.FLMPDeleteConfiguration("Work");
    client.FLMPSetActiveConfigurationName("Unknown");
    EXPECT_EQ(configurations(), "Default Home Work*");

    // Renaming the active configuration keeps it active. "Default" has no special standing and can
    // go once another is active; "Office" then moves from index 2 to 1, and the active index has
    // to follow.
    client.FLMPRenameConfiguration("Work", "Office");
    client.FLMPDeleteConfiguration("Default");
    EXPECT_EQ(configurations(), "Home Office*");
    EXPECT_EQ(standin.get(&Client::FLMPGetActiveConfiguratioName), "Office");
}

TEST_F(Requests, DeletingAnObjectKeepsTheRulesOfEveryConfigurationPointingAtTheirOwn)
{
    FLNAndSWarehouse warehouse = standin.get(&Client::FLMPGetWarehouse);
    // The use count of 9 is wrong on purpose: the daemon has to count the rules itself. The three
    // names get the offsets 0, 1 and 2 behind the predefined objects.
    for (const char* name : {"unused", "first", "second"}) {
        warehouse.networks.add({.useCount = 9, .name = name});
        warehouse.services.add({.useCount = 9, .name = name});
        warehouse.interfaces.add({.useCount = 9, .name = name});
    }
    const auto ruleAt = [](quint16 offset) {
        return FLRule{.network = quint16(PredefinedNetwork::Count + offset),
                      .service = quint16(PredefinedService::Count + offset),
                      .interface = quint16(PredefinedInterface::Count + offset)};
    };
    // The objects have to exist before the rules that point at them.
    client.FLMPSetWarehouse(warehouse);
    client.FLMPSetFirewall({{ruleAt(1), ruleAt(2)}});
    client.FLMPDuplicateConfiguration("Default", "Other");
    // "Default" now uses only "second", while "Other", copied before, uses "first" and "second".
    // So "first" is in use by an inactive configuration alone.
    client.FLMPSetFirewall({{ruleAt(2)}});

    const FLRule predefined;
    const FLRule missing = ruleAt(100);
    const FLRule usedElsewhere = ruleAt(1);
    const FLRule unused = ruleAt(0);
    // Three of the four must stay: index 0 is predefined, offset 100 does not exist and "first" is
    // used elsewhere. Only "unused" is deleted.
    for (const FLRule& target : {predefined, missing, usedElsewhere, unused}) {
        // Success says that the request was delivered, and it is returned for the refused
        // deletions too.
        EXPECT_EQ(client.FLMPDeleteNetworkAtIndex(target.network), PortStatus::Success);
        client.FLMPDeleteServiceAtIndex(target.service);
        client.FLMPDeleteInterfaceAtIndex(target.interface);
    }

    warehouse = standin.get(&Client::FLMPGetWarehouse);
    // Looks the rules of the active configuration up in the warehouse fetched above, and writes
    // each object as its name and use count. An index that leads nowhere shows as "none".
    const auto objectsOfRules = [&] {
        const auto describe = [](const auto* object) {
            return object ? object->name.toString() + QString::number(object->useCount) : "none";
        };
        QStringList objects;
        for (const FLRule& rule : standin.get(&Client::FLMPGetFirewall).rules)
            objects << describe(warehouse.networks.at(rule.network)) << describe(warehouse.services.at(rule.service))
                    << describe(warehouse.interfaces.at(rule.interface));
        return objects.join(' ');
    };
    // 4 predefined networks and 3 added ones, less the deleted one.
    EXPECT_EQ(warehouse.networks.count(), 6);
    // "second" has moved down from offset 2 to 1, so its rules must have been renumbered. Its
    // count of 2 is one rule in each configuration.
    EXPECT_EQ(objectsOfRules(), "second2 second2 second2");
    // The rules of "Other" were inactive during the deletion and must have been renumbered as
    // well.
    client.FLMPSetActiveConfigurationName("Other");
    EXPECT_EQ(objectsOfRules(), "first1 first1 first1 second2 second2 second2");
}

TEST_F(Requests, ChangesAreAnnouncedToThoseWhoNeedToKnowAndNothingElseIs)
{
    listen();
    Client menu;
    // The same change is announced differently depending on the sender: made by the companion, it
    // must also reach the front end, which does not hear of its own change.
    menu.FLMPSetSender(codes::companion);
    const QString file = homePath("settings.fenl");

    // The cases build on each other and keep this order: "A" is copied, renamed to "B" and
    // deleted. The first import finds no file and stays silent, the export creates it, and the
    // second import succeeds.
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { client.FLMPSetFirewall({}); }, "FIREWALLCHANGED"},
        {[&] { client.FLMPSetFriendList({}); }, "FRIENDLISTCHANGED"},
        {[&] { client.FLMPSetSettings({}); }, "_CONFIGURATIONCHANGED"},
        {[&] { menu.FLMPSetSettings({}); }, "CONFIGURATIONCHANGED _CONFIGURATIONCHANGED"},
        {[&] { client.FLMPSetFilteredApplicationList({}); }, "_APPLICATIONCHANGED"},
        {[&] { menu.FLMPSetFilteredApplicationList({}); }, "APPLICATIONCHANGED _APPLICATIONCHANGED"},
        {[&] { client.FLMPSetActiveConfigurationName("Default"); }, "CONFIGURATIONCHANGED _CONFIGURATIONCHANGED"},
        {[&] { client.FLMPDuplicateConfiguration("Default", "A"); }, "_CONFIGURATIONCHANGED"},
        {[&] { client.FLMPRenameConfiguration("A", "B"); }, "_CONFIGURATIONCHANGED"},
        {[&] { client.FLMPDeleteConfiguration("B"); }, "_CONFIGURATIONCHANGED"},
        {[&] { client.FLMPSetStopList({}); }, ""},
        {[&] { client.FLMPSetWarehouse({}); }, ""},
        {[&] { client.FLMPImportSettings(file); }, ""},
        {[&] { client.FLMPExportSettings(file); }, ""},
        {[&] { client.FLMPImportSettings(file); }, "SETTINGSIMPORTED _SETTINGSIMPORTED"},
        {[&] { standin.restart(); }, "SETTINGSIMPORTED _SETTINGSIMPORTED"},
    };
    for (const auto& [act, expected] : cases) {
        act();
        EXPECT_EQ(takeHeard(), expected);
    }
}

TEST_F(Requests, RulesAndHostsExpireInEveryConfiguration)
{
    // One second ahead, so that the entries are accepted first and expire while the test waits.
    // The later date is an hour off and must not be reached.
    const auto soon = qint32(currentTime() + 1);
    const qint32 later = soon + 3600;
    const FLRule lasting{RuleFlag::Active, 0, 0, 0, ExpirationMode::Remove, later};
    // Its date passes as well, but with the mode Never the date has no effect.
    const FLRule endless{RuleFlag::Active, 0, 0, 0, ExpirationMode::Never, soon};
    listen();
    client.FLMPSetFirewall({{{RuleFlag::Active, 1, 0, 0, ExpirationMode::Remove, soon},
                             {RuleFlag::Active, 2, 0, 0, ExpirationMode::Disable, soon},
                             lasting,
                             endless}});
    client.FLMPSetStopList({{{.endDate = soon}, {.endDate = later}, {.endDate = permanentHost}}});
    client.FLMPSetFriendList({{{.endDate = soon}, {.endDate = permanentHost}}});
    // Copied before anything expires, so that both configurations hold entries that are due.
    client.FLMPDuplicateConfiguration("Default", "Other");

    // The first announcement of the rules and of the friend list comes from setting them, the
    // second from the expiry. Setting the stop list is silent, so one announcement is enough
    // there.
    ASSERT_TRUE(waitUntil([&] {
        return heard.count("FIREWALLCHANGED") == 2 && heard.count("FRIENDLISTCHANGED") == 2 &&
               heard.contains("STOPLISTCHANGED");
    }));
    for (const char* configuration : {"Default", "Other"}) {
        client.FLMPSetActiveConfigurationName(configuration);
        // The rule with Remove is gone. The one with Disable is left with its network and its
        // date, but without the flag that makes it active.
        EXPECT_THAT(standin.get(&Client::FLMPGetFirewall).rules,
                    testing::ElementsAre(FLRule{.network = 2, .expirationDate = soon}, lasting, endless));
        EXPECT_EQ(standin.get(&Client::FLMPGetStopList).items.count(), 2);
        EXPECT_EQ(standin.get(&Client::FLMPGetFriendList).items.count(), 1);
    }
    // The removed rule was the only one for network 1, in both configurations, so nothing uses it
    // now.
    EXPECT_EQ(standin.get(&Client::FLMPGetWarehouse).networks[1].useCount, 0);
}

TEST_F(Requests, TheLogStampsItsRecordsKeepsTheNewestAndCanBeCleared)
{
    // A full log of 2048 records with the ids 63001 to 65048.
    std::vector<FLLogRecord> full(2048);
    std::ranges::generate(full, [id = quint16(63000)]() mutable { return FLLogRecord{.id = ++id}; });
    full[5].id = 65049; // The next in turn.
    putFile(systemPath(logFilePath), serializeLogFile(full));

    const qint64 start = currentTime();
    client.FLMPSendLog(frontEndEvent(LogKind::HostBlocked, 0xC0000201));
    client.FLMPSendLog(frontEndEvent(LogKind::FrontEndQuit));
    const std::vector<FLLogRecord> records = log();
    ASSERT_EQ(records.size(), 2048u);
    // Two new records push out the two oldest, so the third is now in front.
    EXPECT_EQ(records.front(), full[2]);
    EXPECT_EQ(records[2046].address, 0xC0000201);
    EXPECT_GE(records[2046].date, start);
    // Both may fall into the same second; the tie break then tells their order.
    EXPECT_LT(records[2046].tieBreak, records[2047].tieBreak);
    // 65049 would be next but is already taken by full[5], so it is skipped and the new records
    // get 65050 and 65051.
    EXPECT_EQ(records[2046].id, 65050);
    EXPECT_EQ(records[2047].id, 65051);

    // Clearing is sent as a record of its own kind and is not kept itself. The numbering does not
    // start again: the next id is 65052.
    client.FLMPSendLog({.kind = LogKind::ClearLog});
    EXPECT_TRUE(log().empty());
    client.FLMPSendLog(frontEndEvent(LogKind::FrontEndStarted));
    EXPECT_EQ(log().at(0).id, 65052);
}

TEST_F(Requests, ResetsTakeTheSendersTimeAndLast)
{
    // Fixed in the test, which is the sender. The same 1234 has to come back from what the daemon
    // stored.
    setFixedTime(1234);
    client.FLMPResetAttackRecord();
    client.FLMPResetCookies();
    client.FLMPResetIPHistory();
    standin.sync();
    // An emptied history is not deleted but written as 1812 zero bytes.
    EXPECT_EQ(contentOf(systemPath("/Library/Preferences/Tolvane/Fenlock/IPLog")), QByteArray(1812, '\0'));

    // The values are read after a restart, so they cannot merely have been remembered.
    standin.restart();
    EXPECT_EQ(standin.get(&Client::FLMPGetAttackRecord), FLAttackRecord{.countingSince = 1234});
    FLMonitoredData block;
    EXPECT_EQ(readMonitoredData(block), 0);
    EXPECT_EQ(block.lastCookieReset, 1234u);
}

TEST_F(Requests, ExportedSettingsComeBackOnAnotherInstallationWithAReadableVault)
{
    FLDataVaultListItem secret{.data = "4111 1111"};
    // Encrypted with the keys of this first installation, which are removed together with its root
    // below.
    FLDataVaultListItemEncrypt(secret, *readVaultKeys());
    client.FLMPSetDataVault({{secret}});
    client.FLMPDuplicateConfiguration("Default", "Travel");
    // It replaces a file that anyone could read, and is then the user's alone: it carries the vault's keys.
    const QString file = putFile(homePath("settings.fenl"), "old");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    client.FLMPExportSettings(file);
    standin.sync();
    EXPECT_FALSE(contentOf(file).contains("4111 1111"));
    EXPECT_FALSE(QFile::permissions(file).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    standin.kill();
    // With the root gone, the next start is a first start, and only the exported file links the
    // two installations.
    ASSERT_TRUE(QDir(systemRoot()).removeRecursively());
    standin.start();
    const QByteArray whole = contentOf(file);
    // An empty file, one byte too few, one too many, and a changed name of equal length, which no
    // check of the size would notice. The sizes differ, so each gets a file name of its own.
    for (const QByteArray& damaged :
         {QByteArray(), whole.chopped(1), whole + 'x', QByteArray(whole).replace("Travel", "Gravel")})
        client.FLMPImportSettings(putFile(homePath(QString::number(damaged.size())), damaged));
    EXPECT_EQ(configurations(), "Default*");
    EXPECT_EQ(standin.errorOutput().count("Cannot import"), 4);

    client.FLMPImportSettings(file);
    EXPECT_EQ(configurations(), "Default* Travel");
    FLDataVault vault = standin.get(&Client::FLMPGetDataVault);
    ASSERT_EQ(vault.items.count(), 1);
    // The keys are read again here. The entry must open with those that the installation has after
    // the import.
    FLDataVaultListItemDecrypt(vault.items[0], *readVaultKeys());
    EXPECT_EQ(vault.items[0].data, "4111 1111");
}

TEST_F(Requests, AnExportToAnotherUsersLinkInASharedFolderIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "another user's link can only be made by root";
    const QString shared = homePath("tmp");
    ASSERT_TRUE(QDir().mkpath(shared));
    // Anyone may write to the folder, and the sticky bit makes it a shared one like /tmp.
    ASSERT_EQ(chmod(qPrintable(shared), 01777), 0);
    const QString other = putFile(homePath(".profile"), "the user's own");
    QFile::link(other, shared + "/settings.fenl");
    // lchown changes the owner of the link itself, whereas chown would follow it to the file.
    ASSERT_EQ(lchown(qPrintable(shared + "/settings.fenl"), 4242, 4242), 0);

    client.FLMPExportSettings(shared + "/settings.fenl");
    standin.sync();
    EXPECT_EQ(contentOf(other), "the user's own");
    EXPECT_TRUE(QFileInfo(shared + "/settings.fenl").isSymLink());
    EXPECT_THAT(standin.errorOutput().toStdString(),
                testing::HasSubstr("/tmp/settings.fenl: it is a link that another user made in a shared folder"));
}

// The daemon runs as root, which may give a file away: the user whose file an export replaced would read the vault's
// keys.
TEST_F(Requests, AnExportOverAnotherUsersFileIsTheDaemonsAlone)
{
    if (!canActAsOtherUser())
        GTEST_SKIP() << "another user can only be played by root";
    // Once a shared folder with the sticky bit, and once an ordinary folder that belongs to the
    // other user.
    for (const mode_t folderMode : {01777, 0755}) {
        SCOPED_TRACE(folderMode);
        // The mode is written in octal, which gives the folders the names "strangers 1777" and
        // "strangers 755", so the second round does not meet the file of the first.
        const QString folder = homePath(QString("strangers %1").arg(folderMode, 0, 8));
        const QString file = putFile(folder + "/s.fenl", "old");
        ASSERT_EQ(chmod(qPrintable(file), 0644), 0);
        for (const QString& path : {folder, file})
            ASSERT_EQ(chown(qPrintable(path), OtherUser::id, OtherUser::id), 0);
        ASSERT_EQ(chmod(qPrintable(folder), folderMode), 0);

        client.FLMPExportSettings(file);
        standin.sync();

        EXPECT_NE(contentOf(file), "old");
        struct stat exported {};
        ASSERT_EQ(stat(qPrintable(file), &exported), 0);
        // The export must not take over the owner of the file it replaces. Mode 0600 would then
        // give the content to just that user.
        EXPECT_EQ(exported.st_uid, 0u);
        EXPECT_EQ(exported.st_mode & 07777, 0600u);
        // Opened by root beforehand, so that the other user needs no access to the folders above.
        // An EACCES then comes from the file and not from the way to it.
        const FileDescriptor opened(open(qPrintable(folder), O_PATH | O_DIRECTORY | O_CLOEXEC));
        OtherUser stranger([&] { return openat(opened.get(), "s.fenl", O_RDONLY | O_CLOEXEC) < 0 && errno == EACCES; });
        EXPECT_TRUE(stranger.succeeded()) << "the other user could open the export";
    }
}

// Such a name would come back from the text as another: the request would write, or read, another file.
TEST_F(Requests, APathThatIsNotValidTextIsRefused)
{
    const QString folder = homePath("bad");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The bytes FF and FE are not valid UTF-8. Decoded, each turns into U+FFFD, which gives the
    // name of the lookalike.
    const QByteArray bad = QFile::encodeName(folder) + "/bad\xff\xfe.fenl";
    const QString lookalike = folder + "/bad\uFFFD\uFFFD.fenl";
    client.FLMPDuplicateConfiguration("Default", "Travel");
    // Exported while "Travel" exists. If the bad path were read as the lookalike, the import would
    // bring "Travel" back, and the list of configurations would show it.
    client.FLMPExportSettings(lookalike);
    client.FLMPDeleteConfiguration("Travel");
    standin.sync();
    // An export replaces the file whole, with a new one.
    const auto fileNumber = [&] {
        struct stat status {};
        // 0 stands for no file. A new number under the same name reveals that the file has been
        // replaced, even by equal content.
        return stat(qPrintable(lookalike), &status) == 0 ? status.st_ino : 0;
    };
    const ino_t exported = fileNumber();
    ASSERT_NE(exported, 0u);

    for (const MessageId id : {MessageId::ImportSettings, MessageId::ExportSettings})
        ask(qint32(id), Serialize(SettingsFilePath{bad}));
    standin.sync();

    EXPECT_NE(access(bad.constData(), F_OK), 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_EQ(fileNumber(), exported) << "the export was written under another name";
    EXPECT_EQ(configurations(), "Default*");
    for (const char* refused :
         {"ignored request 40: the path is not valid text", "ignored request 39: the path is not valid text"})
        EXPECT_TRUE(standin.errorOutput().contains(refused)) << refused;
}

TEST_F(Requests, BadRequestsAreLoggedAndChangeNothing)
{
    const QByteArray store = contentOf(systemPath(standin::storePath));
    // The smallest valid record: 256 bytes of name and a rule count of 0 in 2 bytes, together 258
    // or 0x102. The requests below each depart from it, or from the header, in one respect.
    const QByteArray firewall = padded("name", 256) + hex("0000");
    const QByteArray requests[] = {
        "junk",
        "F3LKF2LK" + hex("0000000C 00000102") + firewall.chopped(1),           // cut short
        "F3LKF2LK" + hex("0000000C 00000102") + firewall + 'x',                // longer than announced
        "F3LKF2LK" + hex("0000000C 00000103") + firewall + 'x',                // more than the record
        "F3LKF2LK" + hex("0000000C 00000102") + padded("", 256) + hex("0001"), // a rule is missing
        "F3LKTLVX" + hex("0000000C 00000102") + firewall,                      // another receiver
        "F3LKF2LK" + hex("00000020 00000000"),                                 // no such id
        "F3LKF2LK" + hex("0000000A 00000002 0005"),                            // no such predefined firewall
        "F3LKF2LK" + hex("0000002D 00000002 0000"),                            // no gauge slots
        "F3LKF2LK" + hex("00000028 00000004 0002 6100"),                       // a relative path
    };
    for (const QByteArray& request : requests)
        EXPECT_EQ(requestFromPort(ports::firewall, request, 20s).bytes, "");
    // One line for each request, so none is dropped silently and none is reported twice.
    EXPECT_EQ(standin.errorOutput().count("ignored request"), qsizetype(std::size(requests)));

    // 70 MiB is more than the port takes, so the send itself fails and the daemon notes the
    // dropped request.
    EXPECT_NE(sendToPort(ports::firewall, QByteArray(70 << 20, 'x'), 20s), PortStatus::Success);
    standin.sync();
    EXPECT_TRUE(standin.errorOutput().contains("Dropped a request"));
    // The sync has let all the requests pass, so equal bytes prove that none of them led to a
    // different store.
    EXPECT_EQ(contentOf(systemPath(standin::storePath)), store);
}

} // namespace
} // namespace fenlock::test
