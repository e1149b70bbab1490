/*
 * Pins the exact wording that a log converter gives a record, in plain text and HTML and in a full
 * and a shorter wording. The tests share a fixture whose constructor runs initAll before the first
 * conversion. Fixed cases cover the record's text, the packet's service and kinds that yield
 * nothing. A sweep over all 16-bit kinds then ties the wordings to the display classes, so that a
 * kind that can be shown cannot lack a text.
 */
#include "model/log/FLLogConverter.h"
#include "model/log/LogDisplay.h"
#include "support/Testing.h"

namespace fenlock::test {
namespace {

using enum LogTextFormat;
using enum LogWording;

constexpr LogKind blockedByRule{0x403};

struct Converter : testing::Test {
    Converter() { converter.initAll(); }

    FLLogConverter converter;
};

TEST_F(Converter, PutsTheRecordsTextInLiterallyAndEscapesItForHtml)
{
    // The text carries placeholders and markup of its own, so a second round of substitution or a
    // missed escape would change the result.
    const FLLogRecord record{.kind = blockedByRule, .text = "<b>%@ %s %1 & co"};
    EXPECT_EQ(converter.kindToString(record), "Blocked by a rule (<b>%@ %s %1 & co)");
    EXPECT_EQ(converter.kindToString(record, Plain, Diet), "Blocked (<b>%@ %s %1 & co)");
    EXPECT_EQ(converter.kindToString(record, Html, Diet), "Blocked (<i>&lt;b&gt;%@ %s %1 &amp; co</i>)");
    EXPECT_EQ(converter.kindToString({.kind = blockedByRule}), "Blocked by a rule (%@)");
    EXPECT_EQ(converter.kindToString({.kind = LogKind(0xC00), .text = "unplaced"}), "Port scan");
    EXPECT_EQ(converter.alertKindToString(blockedByRule, Diet), "Blocked (%@)");
}

TEST_F(Converter, NamesThePacketsServiceInTheFullWordingOnly)
{
    // An ICMP or IGMP service packs the type into the high byte and the code into the low one:
    // 0xC803 reads as type 200, code 3.
    const std::tuple<quint16, Protocol, quint16, QString> cases[] = {
        {1, Protocol::TCP, 443, " TCP HTTPS"},
        {1, Protocol::UDP, 443, " UDP QUIC"},
        {1, Protocol::TCP, 64999, " TCP Port 64999"},
        {1, Protocol::ICMP, 0x0800, " ICMP Echo Request Code 0"},
        {1, Protocol::IGMP, 0xC803, " IGMP Type 200 Code 3"},
        {1, Protocol(9), 80, ""},
        {2, Protocol::TCP, 80, ""},
    };
    for (const auto& [present, protocol, service, part] : cases) {
        const FLLogRecord record{
            .kind = LogKind(0xC00), .packetPresent = present, .protocol = protocol, .service = service};
        EXPECT_EQ(converter.kindToString(record), "Port scan" + part);
        EXPECT_EQ(converter.kindToString(record, Plain, Diet), "Port scan");
    }
}

TEST_F(Converter, HasNoTextForAnUnknownKind)
{
    for (const int kind : {0x0004, 0x0414, 0x0804, 0x0C09, 0x1000, 0xFFFF})
        EXPECT_EQ(converter.kindToString({.kind = LogKind(kind), .text = "text"}), std::nullopt) << kind;
}

TEST_F(Converter, WordsEveryKindThatIsShownOrSent)
{
    const Bits everything{LogDisplay::General, LogDisplay::Firewall, LogDisplay::Networking};
    for (int number = 0; number <= 0xFFFF; ++number) {
        const auto kind = LogKind(number);
        if (!FLLogRecordSelectDisplay(kind, everything) && kind != LogKind::ClearLog)
            continue;
        // A missing text becomes %@ here, so one check catches both a kind without wording and a
        // placeholder left unfilled.
        for (const LogTextFormat format : {Plain, Html})
            for (const LogWording wording : {Full, Diet})
                EXPECT_FALSE(
                    converter.kindToString({.kind = kind, .text = "x"}, format, wording).value_or("%@").contains("%@"))
                    << number;
    }
}

} // namespace
} // namespace fenlock::test
