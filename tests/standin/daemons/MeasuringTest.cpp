// Traffic and addresses.

#include "model/system/TrafficBlock.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "standin/Logs.h"
#include "standin/traffic/TrafficMeter.h"
#include "support/Testing.h"
#include "support/standin/Standin.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace fenlock::test {
namespace {

using namespace standin;

TEST(Traffic, ALoopbackTransferRaisesItsSlotAndTheTotal)
{
    constexpr int slot = 20;
    constexpr qsizetype size = 300'000;
    const Standin standin;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    FLMonitoredServicesBase base = standin.get(&DaemonClient::FLMPGetMonitoredServicesBase);
    // The test's own port goes into slot 20, marked as modified. The daemon takes the mark as a
    // request and clears it, as the next check shows.
    base.services[slot] = {.ports = {server.serverPort()}, .modified = 1, .name = "Test"};
    standin.client().FLMPSetMonitoredServicesBase(base);
    EXPECT_EQ(standin.get(&DaemonClient::FLMPGetMonitoredServicesBase).services[slot].modified, 0);

    QTcpSocket sender;
    sender.connectToHost(QHostAddress::LocalHost, server.serverPort());
    sender.write(QByteArray(size, 'x'));
    FLMonitoredData block;
    const auto reached = [&](size_t index) {
        // Over loopback the same bytes are both sent and received, so the smaller of the two
        // directions must reach the size.
        return readMonitoredData(block) == 0 && qMin(block.serviceFlow[index].in, block.serviceFlow[index].out) >= size;
    };
    ASSERT_TRUE(waitUntil([&] { return reached(slot) && reached(27); }));
    // Both ends of the connection are on this machine. Counted at each end, the transfer would
    // come to 600,000 instead of 300,000 and a little.
    EXPECT_LT(block.serviceFlow[slot].in, size + 100u);

    standin.client().FLMPResetGauge();
    EXPECT_TRUE(waitUntil([&] { return readMonitoredData(block) == 0 && block.serviceFlow[slot] == Flow(); }));
}

TEST(Traffic, OnlyGrowthCountsWhileInterfacesAndConnectionsComeAndGo)
{
    InterfaceCounters interfaces{{"eth0", {1000, 1000}}, {"tun0", {500, 500}}};
    SocketCounters sockets{{1, {50000, 80, {700, 700}}}, {2, {80, 50001, {90, 90}}}};
    // The meter reads the counters through references, so assigning new tables before a sample
    // plays the passage of time.
    TrafficMeter meter({[&] { return interfaces; }, [&] { return sockets; }});
    FLMonitoredServicesBase base{{{.ports = {80, 443}}, {.ports = {80}}, {.ports = {22}}}};
    meter.setServices(base);
    const auto& flows = meter.block().serviceFlow;

    // The first sample only sets the baseline: what was counted earlier is not traffic.
    ASSERT_TRUE(meter.sample());
    EXPECT_EQ(flows, FLMonitoredData().serviceFlow);

    interfaces = {{"eth0", {1100, 1010}}, {"tun0", {20, 2}}, {"wlan0", {3, 3}}};
    sockets = {{1, {50000, 80, {740, 704}}}, {3, {443, 80, {10, 1}}}};
    ASSERT_TRUE(meter.sample());
    // eth0 grew by 100 and 10. tun0 fell from 500, so it began anew and counts with 20 and 2, and
    // the new wlan0 with 3 and 3: 123 and 15.
    EXPECT_EQ(flows[27], (Flow{123, 15}));
    // Connection 1 grew by 40 and 4, and the new connection 3 adds 10 and 1. It has both ports of
    // this slot, 443 and 80, but counts once. The vanished connection 2 takes nothing away.
    EXPECT_EQ(flows[0], (Flow{50, 5}));
    EXPECT_EQ(flows[2], Flow());

    // The mark clears the flow of this slot alone; the slot beside it keeps its count.
    base.services[0].modified = 1;
    meter.setServices(base);
    EXPECT_EQ(flows[0], Flow());
    EXPECT_EQ(flows[1], (Flow{50, 5}));
}

TEST(Traffic, TheInterfaceTableIsReadByColumn)
{
    // Received bytes are the first column and sent bytes the ninth. The name may touch the first
    // number, and that number exceeds 32 bits.
    EXPECT_EQ(parseInterfaceCounters("Inter-|   Receive\n face |bytes packets\n"
                                     "  eth0:75235808000 2935 0 0 0 0 0 0   177974 2389 0 0 0 0 0 0\n"),
              (InterfaceCounters{{"eth0", {75235808000, 177974}}}));
}

TEST(IPHistory, FollowsTheAddressesAsTheyComeAndGo)
{
    const FLNetworkInterfaceItem wired{.address = 1, .netmask = 8, .name = "eth0"};
    const FLNetworkInterfaceItem wireless{.address = 2, .netmask = 8, .name = "wlan0"};
    qint64 time = 0;
    // At 100 both addresses are there, at 200 the wired one is gone, at 300 it is back. Its first
    // record closes at 200 and a new one opens; -1 marks a record that is still open.
    for (const FLNetworkInterface& addresses : {FLNetworkInterface{wired, wireless}, {wireless}, {wired, wireless}}) {
        setFixedTime(time += 100);
        ASSERT_TRUE(updateIPHistory(addresses));
    }
    EXPECT_EQ(
        parseIPLogFile(contentOf(systemPath(ipLogFilePath))),
        (std::vector<FLIPLogRecord>{{100, 200, "eth0", 1, 8}, {100, -1, "wlan0", 2, 8}, {300, -1, "eth0", 1, 8}}));
}

} // namespace
} // namespace fenlock::test
