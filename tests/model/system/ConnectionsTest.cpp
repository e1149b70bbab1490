/*
 * Tests the list of open IPv4 connections, once against the running kernel and otherwise against
 * made-up tables. A test writes files in the kernel's format under a home path, and lookUp passes
 * their directory on together with a protocol database. The expected arrays spell out the order
 * too, because it follows the database and then the rows.
 */
#include "model/system/Connections.h"
#include "platform/FileDescriptor.h"

#include "support/Testing.h"

#include <netinet/in.h>

namespace fenlock {
namespace {

using namespace test;
using enum Transport;

class Connections : public testing::Test {
protected:
    /// Each row is "<local> <remote> <state>", as a little-endian machine's kernel prints them.
    static void putTable(const QString& name, const QByteArrayList& rows)
    {
        // The heading has to be there, since it is the line ahead of the first row in the kernel's
        // table.
        QByteArray table = "  sl  local_address rem_address   st tx_queue rx_queue\n";
        for (const QByteArray& row : rows)
            table += "   0: " + row + " 00000000:00000000\n";
        putFile(homePath("net/" + name), table);
    }

    static ConnectionArray lookUp(const QByteArray& protocols = "tcp\t6\tTCP\nudp\t17\tUDP\n")
    {
        return ConnectionLookUp({putFile(homePath("protocols"), protocols), homePath("net")});
    }
};

TEST_F(Connections, ARealListeningSocketAppears)
{
    const FileDescriptor listener(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(0x7F000002)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener.get(), 1), 0);
    getsockname(listener.get(), reinterpret_cast<sockaddr*>(&address), &size);

    EXPECT_THAT(ConnectionLookUp(),
                testing::Contains(ConnectionEntry{Tcp, 0x7F000002, ntohs(address.sin_port), 0, 0, TcpState::Listen}));
}

TEST_F(Connections, LocalClosedUnboundAndBroadcastSocketsAreLeftOut)
{
    putTable("tcp",
             {"0701A8C0:C350 0100000A:01BB 01", "0100007F:0050 00000000:0000 0A", "0701A8C0:0051 00000000:0000 07"});
    // Without a local address, port 53 is left out but 3283 (0x0CD3) stays. The row ending in .255
    // is dropped as a broadcast address.
    putTable("udp", {"00000000:0035 00000000:0000 07", "00000000:0CD3 00000000:0000 07",
                     "FF01A8C0:0089 00000000:0000 07", "0701A8C0:007B 00000000:0000 07"});
    const ConnectionArray expected{
        {Tcp, 0xC0A80107, 50000, 0x0A000001, 443, TcpState::Established}, {Udp, 0, 3283}, {Udp, 0xC0A80107, 123}};
    EXPECT_EQ(lookUp(), expected);
}

TEST_F(Connections, DualStackSocketsCountWhenTheyCarryIPv4)
{
    const QByteArray any(32, '0');
    // An IPv4 address inside an IPv6 one follows the word 0000FFFF, which a little-endian kernel
    // prints as FFFF0000.
    const QByteArray mapped = "0000000000000000FFFF0000";
    putTable("tcp", {"00000000:0016 00000000:0000 0A"});
    // Port 22 listens in both tables and is listed once. The last row belongs to the IPv6 loopback
    // address and carries no IPv4.
    putTable("tcp6", {any + ":0016 " + any + ":0000 0A", any + ":0050 " + any + ":0000 0A",
                      mapped + "0701A8C0:0050 " + mapped + "0100000A:C350 06",
                      "00000000000000000000000001000000:0277 " + any + ":0000 0A"});
    const ConnectionArray expected{{Tcp, 0, 22, 0, 0, TcpState::Listen},
                                   {Tcp, 0, 80, 0, 0, TcpState::Listen},
                                   {Tcp, 0xC0A80107, 80, 0x0A000001, 50000, TcpState::TimeWait}};
    EXPECT_EQ(lookUp(), expected);
}

TEST_F(Connections, TheProtocolDatabaseGivesTheOrderAndTheCapacityTheEnd)
{
    putTable("tcp", {"00000000:0016 00000000:0000 0A"});
    putTable("udp", {"0701A8C0:007B 00000000:0000 07"});
    const ConnectionEntry tcp{Tcp, 0, 22, 0, 0, TcpState::Listen};
    const ConnectionEntry udp{Udp, 0xC0A80107, 123};
    // Each protocol is taken once, at its first mention, so the repeated tcp adds nothing.
    EXPECT_EQ(lookUp("#tcp 6\nudp 17\nudplite 136\ntcp 6\ntcp 6\n"), (ConnectionArray{udp, tcp}));
    // The upper-case name is not recognised, so just the UDP row remains.
    EXPECT_EQ(lookUp("TCP 6\nudp 17"), ConnectionArray{udp}) << "the last line needs no line feed";
    EXPECT_THAT(lookUp("TCP 6\nudp"), testing::IsEmpty());

    // Equal rows within one table are not merged, and the list ends at 5000 of the 6000.
    putTable("tcp", QByteArrayList(6000, "00000000:0016 00000000:0000 0A"));
    EXPECT_EQ(lookUp(), ConnectionArray(5000, tcp));
}

} // namespace
} // namespace fenlock
