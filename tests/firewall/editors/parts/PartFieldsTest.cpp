/*
 * Feeds field texts to the store functions for network, service and interface parts and checks
 * both the returned verdict and the part left behind. The table cases start from a part prefilled
 * with telltale numbers (99 and 98, or 7 and 8), so a field that was left alone can be told from
 * one that was written. Refused input may still have changed the part, so the stored value is
 * compared for failures as well. Network cases run under a stub name service that knows a single
 * host.
 */
#include "firewall/editors/parts/InterfacePartFields.h"
#include "firewall/editors/parts/NetworkPartFields.h"
#include "firewall/editors/parts/ServicePartFields.h"
#include "platform/NameLookup.h"

#include <gtest/gtest.h>

namespace fenlock {
namespace {

using Type = FLNetworkPart::Type;
using Mode = FLServicePart::Mode;

constexpr quint32 address(int a, int b, int c, int d)
{
    // Each cast comes before its shift, because a first byte of 128 or more, such as 255 in a
    // mask, would run into the sign bit of an int. Nothing is masked, so arguments must lie in 0
    // to 255.
    return quint32(a) << 24 | quint32(b) << 16 | quint32(c) << 8 | quint32(d);
}

class NetworkPartFields : public testing::Test {
protected:
    NetworkPartFields()
    {
        // An empty list means that the name has no address, which is how "nowhere.lan" comes to be
        // refused below.
        setNameService(NameService{.addresses = [](const QString& name) {
            return name == "printer.lan" ? std::vector<quint32>{address(10, 0, 0, 7)} : std::vector<quint32>{};
        }});
    }
    // The service is set outside the fixture, so the stub is taken back here to keep it from
    // answering later tests.
    ~NetworkPartFields() override { setNameService({}); }
};

TEST_F(NetworkPartFields, EachKindTakesWhatItNeedsAndRefusesTheRest)
{
    struct Case {
        Type type;
        QString first, second;
        bool valid;
        FLNetworkPart stored;
    };
    const FLNetworkPart before{Type::Any, 99, 98};
    const Case cases[] = {
        {Type::Any, "junk", "junk", true, {Type::Any, 99, 98}},
        {Type::OwnNetwork, "", "", true, {Type::OwnNetwork, 99, 98}},
        {Type::Address, "10.0.0.5", "", true, {Type::Address, address(10, 0, 0, 5), 98}},
        {Type::Address, "0.0.0.0", "", false, {Type::Address, 99, 98}},
        {Type::Address, "10.0.0", "", false, {Type::Address, 99, 98}},
        {Type::AddressWithMask, "0.0.0.0", "255.0.255.0", true, {Type::AddressWithMask, 0, address(255, 0, 255, 0)}},
        {Type::AddressWithMask, "10.0.0.1", "printer.lan", false, {Type::AddressWithMask, address(10, 0, 0, 1), 98}},
        {Type::Range, "10.0.0.5", "10.0.0.6", true, {Type::Range, address(10, 0, 0, 5), address(10, 0, 0, 6)}},
        {Type::Range, "10.0.0.5", "10.0.0.5", false, {Type::Range, address(10, 0, 0, 5), address(10, 0, 0, 5)}},
        {Type::Range, "10.0.0.9", "10.0.0.5", false, {Type::Range, address(10, 0, 0, 9), address(10, 0, 0, 5)}},
        {Type::Range, "10.0.0.1", "nowhere.lan", false, {Type::Range, address(10, 0, 0, 1), 98}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(qPrintable(each.first + " " + each.second));
        FLNetworkPart part = before;
        // The texts are copied because the store function can rewrite them, as the host name test
        // shows.
        QString first = each.first;
        QString second = each.second;
        EXPECT_EQ(storeNetworkPart(part, each.type, first, second), each.valid);
        EXPECT_EQ(part, each.stored);
    }
}

TEST_F(NetworkPartFields, AHostNameIsStoredAsItsAddressAndShownSo)
{
    FLNetworkPart part;
    QString first = "printer.lan";
    QString second;
    EXPECT_TRUE(storeNetworkPart(part, Type::Address, first, second));
    EXPECT_EQ(part.first, address(10, 0, 0, 7));
    EXPECT_EQ(first, "10.0.0.7");
}

TEST(ServicePartFields, ThePortsTypesAndOptionsOfEachMode)
{
    using Option = FLServicePart::Option;
    struct Case {
        ServiceFields fields;
        bool valid;
        FLServicePart stored;
    };
    // The prefilled HasCode shows that options are replaced as a whole: it is gone in the rows
    // that don't ask for a code.
    const FLServicePart before{Protocol::UDP, Option::HasCode, Mode::Single, 7, 8};
    // Without a protocol the mode falls back to Single and the ports stay 7 and 8. Unlike an
    // address range, a port interval may have equal ends, 1000 to 1000. An ICMP type without a
    // code leaves the second number at 8, while an empty text with the code switched on stores 0.
    const Case cases[] = {
        {{Protocol::Any, Mode::Interval, "", "", false, true},
         true,
         {Protocol::Any, Option::Broadcast, Mode::Single, 7, 8}},
        {{Protocol::TCP, Mode::Any, "", "", false, false}, true, {Protocol::TCP, {}, Mode::Any, 7, 8}},
        {{Protocol::TCP, Mode::Single, "80", "", false, false}, true, {Protocol::TCP, {}, Mode::Single, 80, 8}},
        {{Protocol::TCP, Mode::Single, "", "", false, true},
         false,
         {Protocol::TCP, Option::Broadcast, Mode::Single, 7, 8}},
        {{Protocol::TCP, Mode::Interval, "1000", "1000", false, false},
         true,
         {Protocol::TCP, {}, Mode::Interval, 1000, 1000}},
        {{Protocol::TCP, Mode::Interval, "2000", "1000", false, false},
         false,
         {Protocol::TCP, {}, Mode::Interval, 2000, 1000}},
        {{Protocol::TCP, Mode::Interval, "2000", "", false, false},
         false,
         {Protocol::TCP, {}, Mode::Interval, 2000, 8}},
        {{Protocol::ICMP, Mode::Single, "8", "", false, false}, true, {Protocol::ICMP, {}, Mode::Single, 8, 8}},
        {{Protocol::ICMP, Mode::Single, "3", "", true, false},
         true,
         {Protocol::ICMP, Option::HasCode, Mode::Single, 3, 0}},
        {{Protocol::IGMP, Mode::Single, "3", "13", true, false},
         true,
         {Protocol::IGMP, Option::HasCode, Mode::Single, 3, 13}},
    };
    for (const Case& each : cases) {
        // The number tells just protocol and mode, so the three TCP intervals share one trace.
        SCOPED_TRACE(int(each.fields.protocol) * 10 + int(each.fields.mode));
        FLServicePart part = before;
        EXPECT_EQ(storeServicePart(part, each.fields), each.valid);
        EXPECT_EQ(part, each.stored);
    }
}

TEST(InterfacePartFields, ANamedInterfaceNeedsANameThatIsCutToItsField)
{
    // One part goes through all the calls, so each starts from what the last one left.
    FLInterfacePart part{.kind = FLInterfacePart::Kind::Any, .name = "en", .unit = 0};
    EXPECT_FALSE(storeInterfacePart(part, FLInterfacePart::Kind::Named, "", "1"));
    EXPECT_TRUE(storeInterfacePart(part, FLInterfacePart::Kind::Named, "enp0s", "3"));
    EXPECT_EQ(part, (FLInterfacePart{.kind = FLInterfacePart::Kind::Named, .name = "enp0s", .unit = 3}));
    EXPECT_TRUE(storeInterfacePart(part, FLInterfacePart::Kind::Named, "wlanéééé", "0"));
    EXPECT_EQ(part.name.view(), QString("wlanéé").toUtf8()); // 8 of the field's 9 bytes; the next é would split
    EXPECT_TRUE(storeInterfacePart(part, FLInterfacePart::Kind::Any, "", ""));
    EXPECT_EQ(part.kind, FLInterfacePart::Kind::Any);
}

} // namespace
} // namespace fenlock
