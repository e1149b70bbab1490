/*
 * Checks the IPv4 addresses that FLNetworkInterfaceManager lists and the signal that
 * AddressMonitor sends when addresses change. One test compares the list with the output of the ip
 * program on this computer, two set up interfaces in a network namespace of their own, and the
 * last puts a function in place of the system's answer. A manager is filled by update(), so that
 * call comes before the list is questioned.
 */
#include "model/address/TFIPAddress.h"
#include "model/system/FLNetworkInterfaceManager.h"
#include "platform/AddressMonitor.h"
#include "platform/FileDescriptor.h"

#include "support/Testing.h"

#include <QProcess>

#include <fcntl.h>
#include <sched.h>

namespace fenlock {
namespace {

using namespace test;

// Because of -e the shell stops at the first command that fails, so the exit code speaks for the
// whole list of commands.
QString shell(const QString& commands)
{
    QProcess process;
    process.start("sh", {"-ec", commands});
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAll());
}

/// Moves this thread, and the programs that it starts, into a network without interfaces.
class PrivateNetwork : public testing::Test {
protected:
    void SetUp() override
    {
        if (access("/dev/net/tun", W_OK) != 0 || unshare(CLONE_NEWNET) != 0)
            GTEST_SKIP() << "Needs root";
    }

    void TearDown() override { setns(outside_.get(), CLONE_NEWNET); }

private:
    // Opened while the fixture is constructed, before SetUp() calls unshare(), so it still refers
    // to the network that TearDown() must return to. The namespace belongs to the thread, hence
    // thread-self.
    FileDescriptor outside_{open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC)};
};

TEST(Interfaces, TheListAgreesWithIp)
{
    QStringList expected;
    for (const QString& line : shell("ip -4 -oneline addr").split('\n', Qt::SkipEmptyParts)) {
        const QStringList words = line.simplified().split(' ');
        if (words[1] != "lo")
            expected << words[1] + ' ' + words[3].section('/', 0, 0);
    }

    FLNetworkInterfaceManager manager;
    manager.update();
    QStringList listed;
    for (const FLNetworkInterfaceItem& item : manager.items())
        listed << item.name + ' ' + TFIPAddress(item.address).stringValue();
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(expected));
}

TEST_F(PrivateNetwork, EveryAddressButTheLoopbacksIsListed)
{
    shell("ip link set lo up; ip tuntap add bond0 mode tap; ip link set bond0 address 00:11:22:aa:bb:cc;"
          "ip addr add 192.168.1.7/24 brd + dev bond0; ip addr add 10.0.0.9/8 dev bond0 label bond0:1;"
          "ip tuntap add link0 mode tun; ip addr add 172.16.0.5 peer 172.16.0.6/16 dev link0");
    FLNetworkInterfaceManager manager;
    manager.update();

    const FLNetworkInterface expected{
        {0xC0A80107, 0xFFFFFF00, 0xC0A801FF, "bond0", "00:11:22:aa:bb:cc"},
        {0x0A000009, 0xFF000000, 0x00000009, "bond0", "00:11:22:aa:bb:cc"},
        {0xAC100005, 0xFFFF0000, 0x00000005, "link0", ""},
    };
    EXPECT_EQ(manager.items(), expected);
}

TEST_F(PrivateNetwork, TheMonitorOutlastsAFloodOfEvents)
{
    AddressMonitor monitor;
    int changes = 0;
    QObject::connect(&monitor, &AddressMonitor::addressesChanged, [&] { ++changes; });

    // shell() blocks this thread until the batch ends, so the events pile up and have to arrive as
    // a single change.
    shell("for n in $(seq 2000); do echo addr replace 10.0.0.1/8 dev lo; done | ip -batch -");
    EXPECT_TRUE(waitUntil([&] { return changes == 1; }));
    shell("ip addr del 10.0.0.1/8 dev lo");
    EXPECT_TRUE(waitUntil([&] { return changes == 2; }));
}

TEST(Interfaces, AFailedReadKeepsThePreviousList)
{
    Result<std::vector<InterfaceAddress>> answer = std::vector<InterfaceAddress>{{.address = 0xC0A80107}};
    FLNetworkInterfaceManager manager([&] { return answer; });
    manager.update();

    const LogCapture log;
    // The manager's function captured answer by reference, so the next update() meets this error.
    answer = Error{"no table"};
    manager.update();

    EXPECT_TRUE(log.contains(": no table"));
    EXPECT_TRUE(manager.containsIPAddress(0xC0A80107));
    EXPECT_FALSE(manager.containsIPAddress(0xC0A80100));
    EXPECT_TRUE(manager.containsIPAddressWithJokerMask(0xC0A80100, 0xFF));
    EXPECT_FALSE(manager.containsIPAddressWithJokerMask(0xC0A80207, 0xFF));
}

} // namespace
} // namespace fenlock
