/*
 * Checks the requests that the client sends to the daemon byte by byte, and what it makes of the
 * replies. A scripted port stands in for the daemon: it keeps the requests until they are taken
 * and replies with what a test has set for an id. With nothing set, a get ends in BadReply while a
 * command still succeeds, so most requests can be checked without preparing an answer. Taking the
 * requests empties the list, which is why each helper looks right after its own call.
 */
#include "model/daemon/DaemonClient.h"
#include "model/daemon/DnsCheck.h"
#include "platform/Clock.h"
#include "platform/MessagePortServer.h"

#include "support/Testing.h"
#include "support/ports/ScriptedPort.h"

namespace fenlock {
namespace {

using namespace test;
using testing::ElementsAre;

// Opens the scripted port and gives the client a sender of its own. Requests marked F3LK in the
// tests below show that some calls go out under another sender all the same.
class DaemonClientTest : public testing::Test {
protected:
    DaemonClientTest() { client.FLMPSetSender(codes::companion); }

    /// Exactly one request came since the last look.
    void expectRequest(const char* sender, int id, const QByteArray& payload = {})
    {
        // The header has 16 bytes: two four-letter codes, then the id and the payload length as
        // big-endian 32-bit numbers. Just the low byte of the id and the low two of the length are
        // filled in here, enough for ids below 256 and payloads below 65536 bytes.
        const QByteArray header = QByteArray(sender) + "F2LK" + hex("000000") + char(id) + hex("0000") +
                                  char(payload.size() >> 8) + char(payload.size());
        EXPECT_THAT(port.takeRequests(), ElementsAre(header + payload)) << id;
    }

    // Nothing is set as an answer, so the get must fail, yet its request has to be complete and
    // without payload.
    template <class Record>
    void expectGet(PortStatus (DaemonClient::*get)(Record&) const, const char* sender, int id)
    {
        Record record{};
        EXPECT_EQ((client.*get)(record), PortStatus::BadReply) << id;
        expectRequest(sender, id);
    }

    /// A record's set has the id after its get.
    template <class Record>
    void expectGetAndSet(PortStatus (DaemonClient::*get)(Record&) const,
                         PortStatus (DaemonClient::*set)(const Record&) const, const char* sender, int id,
                         int emptySize)
    {
        // This also takes the get's request off the port, so that the set's is alone when it is
        // looked at.
        expectGet(get, sender, id);
        // An empty record must be sent at its full size, all zeros: the settings, for instance,
        // always take 3348 bytes.
        EXPECT_EQ((client.*set)({}), PortStatus::Success);
        expectRequest(sender, id + 1, QByteArray(emptySize, '\0'));
    }

    ScriptedPort port{"Fenlock Daemon"};
    DaemonClient client;
};

TEST_F(DaemonClientTest, RecordsTravelUnderTheirIdsAndSenders)
{
    using C = DaemonClient;
    // These two are read through the client but have no set to pair them with.
    expectGet(&C::FLMPGetConfigurationManager, "F5LK", 0);
    expectGet(&C::FLMPGetAttackRecord, "F3LK", 48);
    expectGetAndSet(&C::FLMPGetActiveConfiguratioName, &C::FLMPSetActiveConfigurationName, "F5LK", 1, 256);
    expectGetAndSet(&C::FLMPGetWarehouse, &C::FLMPSetWarehouse, "F5LK", 6, 10);
    expectGetAndSet(&C::FLMPGetDataVault, &C::FLMPSetDataVault, "F3LK", 8, 2);
    expectGetAndSet(&C::FLMPGetFirewall, &C::FLMPSetFirewall, "F5LK", 11, 258);
    expectGetAndSet(&C::FLMPGetSettings, &C::FLMPSetSettings, "F5LK", 13, 3348);
    expectGetAndSet(&C::FLMPGetFriendList, &C::FLMPSetFriendList, "F5LK", 15, 258);
    expectGetAndSet(&C::FLMPGetStopList, &C::FLMPSetStopList, "F5LK", 17, 258);
    expectGetAndSet(&C::FLMPGetForbiddenAds, &C::FLMPSetForbiddenAds, "F3LK", 19, 258);
    expectGetAndSet(&C::FLMPGetLogExportStruct, &C::FLMPSetLogExportStruct, "F3LK", 24, 55);
    expectGetAndSet(&C::FLMPGetTrafficExportStruct, &C::FLMPSetTrafficExportStruct, "F3LK", 26, 56);
    expectGetAndSet(&C::FLMPGetTrafficThresholdStruct, &C::FLMPSetTrafficThresholdStruct, "F3LK", 28, 13);
    expectGetAndSet(&C::FLMPGetTrojanDerby, &C::FLMPSetTrojanDerby, "F5LK", 36, 258);
    expectGetAndSet(&C::FLMPGetFilteredApplicationList, &C::FLMPSetFilteredApplicationList, "F5LK", 42, 264);
    expectGetAndSet(&C::FLMPGetMonitoredServicesBase, &C::FLMPSetMonitoredServicesBase, "F3LK", 44, 2);
    expectGetAndSet(&C::FLMPGetCookiesServerList, &C::FLMPSetCookiesServerList, "F5LK", 46, 258);
}

TEST_F(DaemonClientTest, CommandsCarryTheirPayloadsAndNeedNoAnswer)
{
    // No answer is set for any of these ids, so Success means that sending was enough.
    const auto expectCommand = [this](PortStatus status, const char* sender, int id, const QByteArray& payload = {}) {
        EXPECT_EQ(status, PortStatus::Success) << id;
        expectRequest(sender, id, payload);
    };
    // The two resets that carry the current time, ids 31 and 49, would otherwise differ from run
    // to run.
    setFixedTime(0x01020304);
    // Each name fills 256 bytes, the existing one first, which makes a payload of 512.
    const QByteArray names = padded("a", 256) + padded("b", 256);
    expectCommand(client.FLMPDeleteConfiguration("a"), "F5LK", 3, padded("a", 256));
    expectCommand(client.FLMPRenameConfiguration("a", "b"), "F5LK", 4, names);
    expectCommand(client.FLMPDuplicateConfiguration("a", "b"), "F5LK", 5, names);
    // An index with two different bytes shows the byte order: 0x102 has to travel as 01 02.
    expectCommand(client.FLMPDeleteNetworkAtIndex(0x102), "F5LK", 21, hex("0102"));
    expectCommand(client.FLMPDeleteServiceAtIndex(5), "F5LK", 22, hex("0005"));
    expectCommand(client.FLMPDeleteInterfaceAtIndex(6), "F5LK", 38, hex("0006"));
    // This one goes through the cache and is sent as a log event of 122 bytes under id 23.
    expectCommand(RecordCache(client).MPResetLog(), "F3LK", 23, padded(hex("0BFF"), 122));
    expectCommand(client.FLMPResetGauge(), "F3LK", 30);
    expectCommand(client.FLMPResetCookies(), "F3LK", 31, hex("01020304"));
    // The length in front counts the closing zero byte, so the two characters of the path give 3.
    expectCommand(client.FLMPImportSettings("/a"), "F5LK", 39, hex("0003 2F6100"));
    expectCommand(client.FLMPExportSettings("/a"), "F5LK", 40, hex("0003 2F6100"));
    expectCommand(client.FLMPResetIPHistory(), "F5LK", 41);
    expectCommand(client.FLMPResetAttackRecord(), "F3LK", 49, hex("01020304"));
}

TEST_F(DaemonClientTest, AShortReplyLeavesTheRecordUntouched)
{
    ConfigurationName name = "old";
    // One byte less than the 256 of a name is enough to reject the reply.
    port.answer(1, padded("new", 255));
    EXPECT_EQ(client.FLMPGetActiveConfiguratioName(name), PortStatus::BadReply);
    EXPECT_EQ(name.toString(), "old");

    port.answer(1, padded("new", 256));
    EXPECT_EQ(client.FLMPGetActiveConfiguratioName(name), PortStatus::Success);
    EXPECT_EQ(name.toString(), "new");
}

TEST(DaemonClientReplies, AServerThatStopsMidReplyLeavesTheRecordUntouched)
{
    // The whole reply has 272 bytes: 16 of header and 256 of name.
    const QByteArray whole =
        TMessagePortDataEncapsulate({codes::firewallDaemon, codes::application, 1, padded("new", 256)});
    qsizetype sent = 0;
    const auto server = MessagePortServer::open(ports::firewall, [&](const QByteArray&) { return whole.first(sent); });
    // The cuts fall before the header, one byte short of its end, right after it, within the name
    // and one byte before the end.
    for (const qsizetype size : {0, 15, 16, 200, 271}) {
        sent = size;
        ConfigurationName name = "old";
        EXPECT_EQ(DaemonClient().FLMPGetActiveConfiguratioName(name), PortStatus::BadReply) << size;
        EXPECT_EQ(name.toString(), "old");
    }
}

// The payload of each request is the two-byte index of the set wanted. With no answer the first
// failure ends the round, so index 0 is the sole request.
TEST_F(DaemonClientTest, PredefinedSetsAreAskedInTurnUntilOneFails)
{
    PredefinedFirewalls sets;
    EXPECT_NE(client.FLMPGetPredefinedFirewall(sets), PortStatus::Success);
    expectRequest("F5LK", 10, hex("0000"));

    port.answer(10, padded("set", 258));
    EXPECT_EQ(client.FLMPGetPredefinedFirewall(sets), PortStatus::Success);
    // There are five sets, so the last one comes from the fifth request, with index 4.
    EXPECT_EQ(sets[4].name.toString(), "set");
    EXPECT_EQ(port.takeRequests().value(4).mid(16), hex("0004"));
}

// A missing port and a reply shorter than four bytes both read as 0, so a caller can't tell them
// from a status that really is 0.
TEST_F(DaemonClientTest, TheStatusIsTheSharedDaemonsWord)
{
    EXPECT_EQ(client.FLMPGetDaemonStatus(), 0u);
    ScriptedPort shared("Tolvane Daemon");
    shared.answer(3, hex("000001"));
    EXPECT_EQ(client.FLMPGetDaemonStatus(), 0u);
    shared.answer(3, hex("00000007"));
    EXPECT_EQ(client.FLMPGetDaemonStatus(), 7u);
    EXPECT_EQ(shared.takeRequests().value(0), "F5LKTLVX" + hex("00000003 00000004") + "F2LK");
}

TEST_F(DaemonClientTest, TheDnsCheckFailsOnlyOnAnAnsweredRefusal)
{
    // The cache uses the fixture's client, so its questions arrive at the fixture's port.
    const RecordCache records(client);
    const auto questions = [this] {
        QByteArrayList payloads;
        // Skips the 16 bytes of header to leave the payload.
        for (const QByteArray& request : port.takeRequests())
            payloads << request.mid(16).toHex();
        return payloads;
    };
    // The outgoing question starts with 1 and the incoming one with 0. The server's address
    // follows, and 0035 is port 53, that of DNS.
    const QByteArray out1 = "000000010a000001000200350000", in1 = "000000000a000001000200350000";
    const QByteArray out2 = "000000010a000002000200350000", in2 = "000000000a000002000200350000";
    const std::vector<quint32> servers{0x0A000001, 0x0A000002};

    // Silence is not a refusal: all four questions go unanswered and the check still passes.
    EXPECT_TRUE(TAFirewallCheckDNSCommunication(records, servers));
    EXPECT_THAT(questions(), ElementsAre(out1, in1, out2, in2));

    // The first server is allowed in both directions, which settles the check, so the second is
    // not asked about.
    port.answer(33, hex("00000001"));
    EXPECT_TRUE(TAFirewallCheckDNSCommunication(records, servers));
    EXPECT_THAT(questions(), ElementsAre(out1, in1));

    // The low byte is 0, a refusal. A refused outgoing question makes the incoming one pointless,
    // so the check goes straight on to the next server and fails after the last.
    port.answer(33, hex("01010100")); // Only the low byte counts.
    EXPECT_FALSE(TAFirewallCheckDNSCommunication(records, servers));
    EXPECT_THAT(questions(), ElementsAre(out1, out2));
}

} // namespace
} // namespace fenlock
