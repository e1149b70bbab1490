/*
 * Builds log records by hand and checks the text or picture that each gives in a column, without
 * any table. What a cell shows depends on the record's kind, mask, protocol and whether it holds a
 * packet. Host names arrive later than they are asked for, so the fixture keeps one pool and one
 * source for all calls of a test: the first call starts a lookup and a later one finds its result.
 */
#include "firewall/log/LogCells.h"
#include "platform/NameLookup.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

using namespace test;

constexpr quint32 host = 0x0A000001; // 10.0.0.1

// Address and source address are the same here, so address columns agree for a packet unless a
// test changes the record.
FLLogRecord packet(Protocol protocol, quint16 service = 0, quint32 source = host, quint32 destination = host)
{
    return {.kind = LogKind(0x403),
            .address = source,
            .packetPresent = 1,
            .protocol = protocol,
            .service = service,
            .sourcePort = 1024,
            .destinationPort = 80,
            .sourceAddress = source,
            .destinationAddress = destination,
            .interface = "en",
            .unit = 1};
}

struct Cells : testing::Test {
    Cells()
    {
        converter.initAll();
        setNameService(NameService{.name = [this](quint32 address) {
            ++lookUps;
            return address == host ? std::optional<QString>("one.example.org") : std::nullopt;
        }});
    }
    // The stub holds a pointer to this fixture, so it must be taken back before the fixture is
    // gone.
    ~Cells() override { setNameService({}); }

    QString textIn(const char* column, const FLLogRecord& record, bool names = false)
    {
        return objectValueForColumnName(logColumnWithIdentifier(column).value(), record, names, source).text;
    }

    FLLogConverter converter;
    FLDNRThreadPool names;
    LogCellSource source{converter, names, "%Y-%m-%d"};
    // Atomic because lookups may be counted on a pool thread while the test reads the number.
    std::atomic<int> lookUps = 0;
};

TEST_F(Cells, ShowWhatThePacketHolds)
{
    // Without a packet, Source Address falls back to the event's own address: 10.0.0.* appears and
    // the 9 does not. The mask 0xFF hides the last byte.
    const FLLogRecord event{.kind = LogKind(0x406), .address = host, .mask = 0xFF, .sourceAddress = 9};
    FLLogRecord tcp = packet(Protocol::TCP, 80);
    // For ICMP the port columns show the two bytes of the service: 0x0800 gives 8 and 0. A zero
    // destination leaves its port empty, and a zero source does so for the interface. With no rule
    // text in the record, "%@" stays as it is.
    const std::tuple<const char*, FLLogRecord, QString> cases[] = {
        {"Address", event, "10.0.0.*"},
        {"Source Address", event, "10.0.0.*"},
        {"Destination Address", event, ""},
        {"Protocol", event, ""},
        {"Flags", event, ""},
        {"Interface", event, ""},
        {"Kind", event, "Added to the Stop List by the user"},
        {"Kind diet", tcp, "Blocked (%@)"},
        {"Kind", tcp, "Blocked by a rule (%@) TCP HTTP"},
        {"Source Port", packet(Protocol::ICMP, 0x0800), "8"},
        {"Destination Port", packet(Protocol::ICMP, 0x0800), "0"},
        {"Flags", packet(Protocol::ICMP, 0x0800), ""},
        {"Destination Port", packet(Protocol::UDP, 53, host, 0), ""},
        {"Source Port", packet(Protocol::UDP, 53), "1024"},
        {"Protocol", packet(Protocol::IGMP), "IGMP"},
        {"Protocol", packet(Protocol(7)), ""},
        {"Interface", tcp, "en1"},
        {"Interface", packet(Protocol::TCP, 80, 0), ""},
        {"Date", FLLogRecord{.date = 86400}, "1970-01-02"},
    };
    for (const auto& [column, record, shown] : cases)
        EXPECT_EQ(textIn(column, record), shown) << column;

    // 0x18 is ACK with PSH but reads "A", and 0xFF gives seven letters for eight bits: PSH has no
    // letter.
    for (const auto& [flags, letters] : {std::pair{0x18, "A"}, {0x12, "AS"}, {0x00, ""}, {0xFF, "CEUARSF"}}) {
        tcp.tcpFlags = quint16(flags);
        EXPECT_EQ(textIn("Flags", tcp), letters) << flags;
    }
}

TEST_F(Cells, EachClassHasALightUpToTheFourth)
{
    // A class spans 0x400 kinds: 0x401 falls in the second and 0xC01 in the fourth, which shares
    // the red light with the third. 0x1000 begins a fifth, which has no picture.
    for (const auto& [kind, light] : {std::pair{0x000, "GreenLight"},
                                      {0x401, "YellowLight"},
                                      {0x801, "RedLight"},
                                      {0xC01, "RedLight"},
                                      {0x1000, ""}}) {
        const Cell cell = objectValueForColumnName(LogColumn::Level, {.kind = LogKind(kind)}, false, source);
        EXPECT_EQ(cell.picture, light) << kind;
    }
}

TEST_F(Cells, AskForANameOnceAndShowTheAddressWithoutOne)
{
    const FLLogRecord masked{.address = host, .mask = 0xFF};
    EXPECT_EQ(textIn("Address", masked, true), "10.0.0.*");

    const FLLogRecord plain{.address = host};
    EXPECT_EQ(textIn("Address", plain, true), "Resolving...");
    ASSERT_TRUE(waitUntil([&] { return textIn("Address", plain, true) == "one.example.org"; }));
    EXPECT_EQ(textIn("Address", plain, false), "10.0.0.1");

    const FLLogRecord unnamed = packet(Protocol::TCP, 80, host, 0x0A000002);
    // This call is made for its side effect, to start the lookup. The address comes back once the
    // lookup has found no name.
    textIn("Destination Address", unnamed, true);
    ASSERT_TRUE(waitUntil([&] { return textIn("Destination Address", unnamed, true) == "10.0.0.2"; }));
    // One lookup for each unmasked address: the repeated calls while waiting add none, and the
    // masked address was never looked up.
    EXPECT_EQ(lookUps, 2);
}

} // namespace
} // namespace fenlock
