// Starting, ending, and what lasts in between.

#include "model/log/LogFile.h"
#include "platform/Bundle.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "standin/FirewallDaemon.h"
#include "standin/state/Store.h"
#include "support/Testing.h"
#include "support/standin/Standin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fenlock::test {
namespace {

using Client = DaemonClient;
using testing::HasSubstr;

/// Runs a stand-in that must refuse to start, and returns why.
std::string refusal()
{
    QProcess process;
    process.start(programPath("fenlock-standin"), {});
    EXPECT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 1);
    return process.readAllStandardError().toStdString();
}

mode_t modeOf(const char* path)
{
    // Zeroed, so that a file that does not exist yields mode 0 and fails a comparison with 0600.
    struct stat status {};
    stat(QFile::encodeName(systemPath(path)), &status);
    return status.st_mode & 0777;
}

// The name and all 100 rules carry the same number, so a record put together from two different
// saves equals none of these firewalls.
FLFirewall numberedFirewall(int number)
{
    FLFirewall firewall{.name = QString::number(number)};
    while (firewall.rules.count() < 100)
        firewall.rules.add({.name = QString::number(number)});
    return firewall;
}

TEST(Life, FirstStartInstallsTheDaemonsFilesAndMakesNothingUp)
{
    const Standin standin;
    EXPECT_EQ(standin.client().FLMPGetDaemonStatus(), 1u);
    EXPECT_TRUE(QFile::exists(systemPath("/Library/Tolvane/tolvaned")));
    EXPECT_TRUE(readVaultKeys());
    EXPECT_EQ(modeOf(vaultKeysPath), 0600u);
    EXPECT_EQ(modeOf(standin::storePath), 0600u);

    const Bundle bundle(systemPath("/Library/Tolvane/fenlockd.bundle"));
    for (const char* folder : {"Plug-ins/Log Export", "Plug-ins/Traffic Export"})
        EXPECT_EQ(createBundleFromDirectory(bundle.resourcePath(folder)).size(), 2u) << folder;

    const QVariantList trojans = bundle.resourceList("Halcyra").toList().value(2).toList();
    const FLTrojanDerby switches = standin.get(&Client::FLMPGetTrojanDerby);
    ASSERT_EQ(switches.entries.count(), trojans.size());
    // The switches run parallel to the list in the bundle, so a difference in order or number
    // would attach a switch to the wrong entry.
    for (int index = 0; index < trojans.size(); ++index)
        EXPECT_EQ(trojans[index].toMap()["ID"].toInt(), switches.entries[index].identifier);
    EXPECT_EQ(trojans.value(0).toMap()["Services"].toList().value(0).toList(), (QVariantList{2, 0, 2, 31337, 31338}));

    const FLNAndSWarehouse warehouse = standin.get(&Client::FLMPGetWarehouse);
    EXPECT_EQ(warehouse.networks.count(), 4);
    EXPECT_EQ(warehouse.services[4].name, "Web");
    for (const FLService& service : warehouse.services)
        EXPECT_TRUE(service.isPredefined() && !service.parts.isEmpty());

    const auto gauges = standin.get(&Client::FLMPGetMonitoredServicesBase).services;
    // Slots 0 to 26. Index 27, which the traffic block and the saver's order use for the total,
    // has no slot here.
    ASSERT_EQ(gauges.count(), 27);
    // Joined into one string, the names are checked together with their slots: 1, 4, 6 and 12 are
    // the ones that the saver shows right after the total.
    EXPECT_EQ(gauges[1].name + gauges[4].name + gauges[6].name + gauges[12].name, "WebFTPMailiChat/AIM/ICQ");
    EXPECT_EQ(gauges[26].flags.word, 2);

    EXPECT_EQ(standin.get(&Client::FLMPGetConfigurationManager).names.count(), 1);
    const FLSettings settings = standin.get(&Client::FLMPGetSettings);
    EXPECT_EQ(settings.firewallMode, FirewallMode::NoRestrictions);
    EXPECT_EQ((std::array{settings.pingSensitivity, settings.scanSensitivity, settings.synSensitivity}),
              (std::array<quint16, 3>{5, 5, 5}));
    EXPECT_TRUE(settings.stopPeriodValue == 20 && settings.stopPeriodUnit == PeriodUnit::Minutes);
    for (const PeriodicExport& periodic : std::initializer_list<PeriodicExport>{
             standin.get(&Client::FLMPGetLogExportStruct), standin.get(&Client::FLMPGetTrafficExportStruct)})
        EXPECT_TRUE(periodic.periodKind == PeriodKind::Never && !periodic.options.has(ExportOption::Periodic));

    EXPECT_TRUE(standin.get(&Client::FLMPGetFirewall).rules.isEmpty());
    EXPECT_EQ(standin.get(&Client::FLMPGetAttackRecord), FLAttackRecord());
    // Starting is not an event that is logged: the file only comes into being with a first record.
    EXPECT_FALSE(QFile::exists(systemPath(logFilePath)));
    EXPECT_EQ(standin.errorOutput(), "");
}

TEST(Life, DemoContentGoesOnlyIntoAFreshRoot)
{
    Standin standin(Standin::Content::Demo);
    EXPECT_FALSE(standin.get(&Client::FLMPGetFirewall).rules.isEmpty());
    std::set<int> classes;
    std::set<quint16> kinds;
    std::vector<quint32> addresses;
    for (const FLLogRecord& record : parseLogFile(contentOf(systemPath(logFilePath)))) {
        classes.insert(classOf(record.kind));
        kinds.insert(quint16(record.kind));
        addresses.insert(addresses.end(), {record.address, record.sourceAddress, record.destinationAddress});
    }
    // The set is sorted, so this asks for a record of each of the four classes and of no other.
    EXPECT_THAT(classes, testing::ElementsAre(0, 1, 2, 3));
    // The log tells only of what the filters that are on and hold entries did.
    constexpr quint16 applicationBlocked = 0x411;
    constexpr quint16 dataKeptIn = 0x801;
    constexpr quint16 bannerBlocked = 0x802;
    const FLFilteredApplicationList applications = standin.get(&Client::FLMPGetFilteredApplicationList);
    // An equality and not an implication: a filter that is on and has entries must also have left
    // a trace in the log, and one that is off or empty must not.
    EXPECT_EQ(kinds.contains(applicationBlocked),
              applications.mode.has(FLFilteredApplicationList::Mode::On) && !applications.items.isEmpty());
    const Bits<FilterSwitch> filters = standin.get(&Client::FLMPGetSettings).filterSwitches;
    EXPECT_EQ(kinds.contains(dataKeptIn),
              filters.has(FilterSwitch::Data) && !standin.get(&Client::FLMPGetDataVault).items.isEmpty());
    EXPECT_EQ(kinds.contains(bannerBlocked),
              filters.has(FilterSwitch::Ads) && !standin.get(&Client::FLMPGetForbiddenAds).items.isEmpty());

    // Made-up hosts come from the blocks that are reserved for documentation, so that none is anybody's.
    const FLStopList stopped = standin.get(&Client::FLMPGetStopList);
    const FLFriendList trusted = standin.get(&Client::FLMPGetFriendList);
    EXPECT_TRUE(!stopped.items.isEmpty() && !trusted.items.isEmpty());
    for (const FLStopListItem& host : stopped.items)
        addresses.push_back(host.address);
    for (const FLFriendListItem& host : trusted.items)
        addresses.push_back(host.address);
    // The parts of predefined networks are no made-up hosts. They are entered as 0, which
    // documented() lets pass.
    for (const FLNetwork& network : standin.get(&Client::FLMPGetWarehouse).networks) {
        for (const FLNetworkPart& part : network.parts)
            addresses.push_back(network.isPredefined() ? 0 : part.first);
    }
    // Dropping the last 8 bits leaves the network: 0xC00002 is 192.0.2, 0xC63364 is 198.51.100 and
    // 0xCB0071 is 203.0.113. An address of 0 stands for none.
    const auto documented = [](quint32 address) {
        return address == 0 || address >> 8 == 0xC00002 || address >> 8 == 0xC63364 || address >> 8 == 0xCB0071;
    };
    EXPECT_THAT(addresses, testing::Each(testing::Truly(documented)));

    // The emptied firewall is the user's choice. As the store exists at the restart, the demo
    // rules must not come back.
    standin.client().FLMPSetFirewall({});
    standin.restart();
    EXPECT_TRUE(standin.get(&Client::FLMPGetFirewall).rules.isEmpty());

    // A log that has outlived its store is real history.
    standin.client().FLMPSendLog(frontEndEvent(LogKind::FrontEndQuit));
    standin.sync();
    // Taken after the sync, when the quit event has been written, so that the comparison at the
    // end covers it.
    const QByteArray log = contentOf(systemPath(logFilePath));
    standin.kill();
    ASSERT_TRUE(QFile::remove(systemPath(standin::storePath)));
    standin.start();
    // Without a store the root counts as fresh and gets the demo rules again, but the log that was
    // found stays byte for byte.
    EXPECT_FALSE(standin.get(&Client::FLMPGetFirewall).rules.isEmpty());
    EXPECT_EQ(contentOf(systemPath(logFilePath)), log);
}

TEST(Life, PlugInLinksAreRenewedAndTheUsersOwnBundlesStay)
{
    const QString folder = systemPath(daemonFiles::plugIns) + "/Log Export/";
    putFile(folder + "Own.bundle/Contents/Info.plist");
    QFile::link("/nowhere", folder + "Gone.bundle");
    QFile::link(folder + "Own.bundle", folder + "TextExport.bundle");

    const Standin standin;
    // QDir leaves out links with no target unless System is given, so without it a Gone.bundle
    // that had stayed would not be noticed.
    EXPECT_EQ(QDir(folder).entryList({"*.bundle"}, QDir::AllEntries | QDir::System),
              (QStringList{"Own.bundle", "TextExport.bundle", "WebPageExport.bundle"}));
    // Own.bundle consists of an Info.plist alone, so loading succeeds only if the link now leads
    // to the real plug-in.
    EXPECT_TRUE(Bundle(folder + "TextExport.bundle").load());
}

TEST(Life, KilledAtAnyMomentItKeepsWhatWasConfirmedAndMixesNothing)
{
    Standin standin;
    int sent = 0;
    // Ten rounds, with 0, 4 and so on up to 36 changes under way at the kill, so that it falls at
    // different points of the saving.
    for (int unconfirmed = 0; unconfirmed < 40; unconfirmed += 4) {
        standin.client().FLMPSetFirewall(numberedFirewall(++sent));
        // The answer to a get comes after the sets that were sent before it, which makes this
        // number the last one confirmed.
        const int confirmed = standin.get(&Client::FLMPGetFirewall).name.toString().toInt();
        ASSERT_EQ(confirmed, sent);
        while (sent < confirmed + unconfirmed)
            standin.client().FLMPSetFirewall(numberedFirewall(++sent));
        standin.kill();
        standin.start();

        const FLFirewall kept = standin.get(&Client::FLMPGetFirewall);
        // Later changes may have been stored as well, so the number may be higher but never lower
        // than the confirmed one.
        EXPECT_GE(kept.name.toString().toInt(), confirmed);
        // Whichever save it was, the record has to be that save as a whole, with the name and all
        // the rules from the same number.
        EXPECT_EQ(kept, numberedFirewall(kept.name.toString().toInt()));
    }
    EXPECT_THAT(QDir(QFileInfo(systemPath(standin::storePath)).path()).entryList({".fenlock-*"}, QDir::Hidden),
                testing::IsEmpty())
        << "the copies of the saves that were cut short";
}

// Where the file system makes no file without a name, the copy of an export has one while it is written.
TEST(Life, WhatAnExportLeftWhenItWasKilledIsRemovedAtTheNextStart)
{
    Standin standin;
    // The child below writes in the daemon's place, and what it leaves is only looked for at a
    // start.
    standin.kill();
    const QString exports = homePath("exports");
    const QString exported = putFile(exports + "/Saved.fenl", "an earlier export");
    const pid_t exporter = fork(); // Exports as the stand-in does, and dies with its copy in place.
    ASSERT_GE(exporter, 0);
    if (exporter == 0) {
        nameCopiesFromTheStart([&](const QString& copy) {
            if (QFileInfo(copy).path() == exports)
                _exit(0);
        });
        std::ignore = writeNotedFile(systemPath(standin::exportNotePath), exported, "keys", {.secret = true});
        // Reached only if no copy was made in that folder. The parent then sees status 1 and
        // stops, as there would be nothing to clean up.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(exporter, &status, 0), exporter);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto filesOfExports = [&] { return QDir(exports).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
    ASSERT_EQ(filesOfExports().size(), 2) << "the copy that the export left";

    standin.start();
    // The unfinished copy and the note go, while the earlier export keeps its name and its
    // content.
    EXPECT_EQ(filesOfExports(), QStringList{"Saved.fenl"});
    EXPECT_EQ(contentOf(exported), "an earlier export");
    EXPECT_FALSE(QFile::exists(systemPath(standin::exportNotePath)));
}

TEST(Life, TheStoreAndTheVaultKeysAreTheOwnersAloneAfterEverySave)
{
    Standin standin;
    // Both files are loosened while nothing is running, so that the start is what has to tighten
    // them.
    standin.kill();
    for (const char* path : {standin::storePath, vaultKeysPath})
        chmod(QFile::encodeName(systemPath(path)), 0644);
    standin.start();
    EXPECT_EQ(modeOf(standin::storePath), 0600u) << "found looser";
    EXPECT_EQ(modeOf(vaultKeysPath), 0600u) << "found looser";

    chmod(QFile::encodeName(systemPath(standin::storePath)), 0644);
    standin.client().FLMPSetFirewall({.name = "saved"});
    // The answer shows that the change has been handled, so the mode read next is that of the file
    // after the save.
    EXPECT_EQ(standin.get(&Client::FLMPGetFirewall).name, "saved");
    EXPECT_EQ(modeOf(standin::storePath), 0600u) << "replaced";
}

TEST(Life, AStoppedStandinCatchesUpInOrder)
{
    Standin standin;
    // The process is halted but not ended: its port still takes requests, and nobody answers them.
    // The short timeout keeps the get from waiting long for its ReceiveTimeout.
    standin.stop();
    DaemonClient impatient;
    impatient.setTimeout(std::chrono::milliseconds(50));
    FLFirewall firewall;
    EXPECT_EQ(impatient.FLMPGetFirewall(firewall), PortStatus::ReceiveTimeout);
    standin.client().FLMPSetFirewall({.name = "first"});
    standin.client().FLMPSetFirewall({.name = "second"});

    standin.resume();
    EXPECT_EQ(standin.get(&Client::FLMPGetFirewall).name, "second");
}

TEST(Life, ASecondStandinRefusesToStart)
{
    const Standin standin;
    EXPECT_THAT(refusal(), HasSubstr("already in use"));
    EXPECT_EQ(standin.client().FLMPGetDaemonStatus(), 1u);
}

TEST(Life, AStoreThatCannotBeReadIsReportedAndLeftAlone)
{
    Standin().kill();
    const QString path = systemPath(standin::storePath);
    QByteArray damaged = contentOf(path);
    // A single flipped bit has to be noticed. Writing a new store in its place would destroy what
    // could still be recovered, hence the comparison of the bytes.
    damaged[300] = char(damaged[300] ^ 1);
    putFile(path, damaged);

    EXPECT_THAT(refusal(), HasSubstr("damaged"));
    EXPECT_EQ(contentOf(path), damaged);

    // A link to a disk that is away must not pass for a first start, nor must something that is no file.
    ASSERT_TRUE(QFile::remove(path) && QFile::link("/nowhere/Standin.store", path));
    // QFile::exists() follows links and returns false for this one, so that test alone would take
    // it for a first start.
    EXPECT_THAT(refusal(), HasSubstr(path.toStdString()));
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), "/nowhere/Standin.store");
    ASSERT_TRUE(QFile::remove(path) && QDir().mkdir(path));
    EXPECT_THAT(refusal(), HasSubstr(path.toStdString()));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(Life, AChangeThatCannotBeStoredIsReportedAndNeverConfirmed)
{
    const Standin standin;
    const QString path = systemPath(standin::storePath);
    // A folder in the place of the store makes each save fail, as a file cannot replace it.
    ASSERT_TRUE(QFile::remove(path) && QDir().mkdir(path));

    standin.client().FLMPSetFirewall({.name = "lost"});
    // The set itself reports nothing to the sender. The get must show the old, empty name, because
    // a change that is not on disk must not be given out as made.
    EXPECT_EQ(standin.get(&Client::FLMPGetFirewall).name, "");
    EXPECT_TRUE(standin.errorOutput().contains(path));
}

} // namespace
} // namespace fenlock::test
