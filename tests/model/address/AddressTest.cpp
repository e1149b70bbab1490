/*
 * Checks how addresses, with and without a mask, are recognised in text, parsed, printed, streamed
 * and resolved to names. The same texts go through the plain and the masked class, so the cases
 * show where the two part: trailing stars, which the masked class turns into mask bits. Addresses
 * are compared as 32-bit numbers with the first octet on top, and that order also holds in the
 * stream.
 */
#include "model/address/TFIPAddress.h"
#include "model/address/TFIPAddressWithMask.h"
#include "model/address/TFIPConversion.h"
#include "platform/NameLookup.h"

#include "support/Testing.h"

#include <QDataStream>
#include <QIODevice>

namespace fenlock {
namespace {

using namespace test;

TEST(Address, OnlyCompleteTextsPassTheChecks)
{
    // Leading zeros do no harm, and an address without stars passes the masked check too.
    for (const char* text : {"10.0.0.1", "0.0.0.0", "255.255.255.255", "0010.001.000.255"})
        EXPECT_TRUE(TFIPAddress::checkIPString(text) && TFIPAddressWithMask::checkIPWithMaskString(text)) << text;
    // Stars may stand just for the last octets, after at least one number.
    for (const char* text : {"10.*.*.*", "10.1.2.*"})
        EXPECT_TRUE(!TFIPAddress::checkIPString(text) && TFIPAddressWithMask::checkIPWithMaskString(text)) << text;
    // Four stars are refused as input, although a full mask prints as exactly that text. The
    // non-Latin digit shows that being a digit in Unicode is not enough.
    for (const char* text : {"", "10.0.0", "10.0.0.", "10.0.0.1.", ".10.0.1", "10..0.1", "10.0.0.256", "10.0.0.1.5",
                             " 10.0.0.1", "١.0.0.1", "*.*.*.*", "10.*.2.*", "10.1*.2.3", "10.*.*", "10.**.*.*"})
        EXPECT_FALSE(TFIPAddress::checkIPString(text) || TFIPAddressWithMask::checkIPWithMaskString(text)) << text;
}

TEST(Address, TheFirstOddCharacterDecidesTheType)
{
    // The type comes from the characters met, not from completeness: three octets are already
    // Dotted.
    EXPECT_EQ(TFIPAddress::findIPType("1.2.3"), AddressType::Dotted);
    EXPECT_EQ(TFIPAddress::findIPType("1.2.3.*"), AddressType::HostName);
    // The star comes before the x and settles the type; in the next text the letter comes first.
    EXPECT_EQ(TFIPAddressWithMask::findIPWithMaskType("1.*.x"), AddressType::Joker);
    EXPECT_EQ(TFIPAddressWithMask::findIPWithMaskType("a*"), AddressType::HostName);
}

TEST(Address, ParsingIsDecimalAndOnlyABrokenTextIsLogged)
{
    const LogCapture log;
    // The octet 010 is ten (0x0A), not octal eight.
    EXPECT_EQ(TFIPAddress("192.168.010.7").unsignedLongValue(), 0xC0A80A07);
    EXPECT_EQ(TFIPAddressWithMask("192.168.*.*"), TFIPAddressWithMask(0xC0A80000, 0xFFFF));
    // Octets not yet typed count as zero, without a log line.
    EXPECT_EQ(TFIPAddress("10.1."), TFIPAddress(0x0A010000));
    EXPECT_THAT(log.lines(), testing::IsEmpty());

    std::ignore = TFIPAddress("10.1.2.300");
    EXPECT_EQ(log.lines(), QStringList{"Incorrect string to init an TFIPAddress object"});
}

TEST(Address, JokersHideTheOctetsUnderTheMask)
{
    // The mask has to cover whole octets from the low end. 0xFF00 leaves the last octet bare below
    // a hidden one, which no star text can express, so the result is empty.
    const std::pair<quint32, const char*> cases[] = {{0, "200.1.2.3"},        {0xFF, "200.1.2.*"},
                                                     {0xFFFF, "200.1.*.*"},   {0xFFFFFF, "200.*.*.*"},
                                                     {0xFFFFFFFF, "*.*.*.*"}, {0xFF00, ""}};
    for (const auto& [mask, text] : cases)
        EXPECT_EQ(TFIPAddressWithMask(0xC8010203, mask).stringValue(), text);
}

TEST(Address, IsStreamedAsAddressThenMask)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << TFIPAddress("1.2.3.4") << TFIPAddressWithMask("5.6.*.*");
    // A plain address takes four bytes, a masked one eight, all big-endian. The starred octets are
    // stored as zeros.
    EXPECT_EQ(bytes, hex("01020304 05060000 0000FFFF"));

    TFIPAddress plain;
    TFIPAddressWithMask masked;
    QDataStream in(bytes);
    in >> plain >> masked;
    EXPECT_EQ(plain.stringValue() + ' ' + masked.stringValue(), "1.2.3.4 5.6.*.*");
}

TEST(Address, ConversionGoesBothWays)
{
    EXPECT_EQ(TFIPConversion::convertIP("localhost"), "127.0.0.1");
    // Just the start is compared, because a system may answer with a longer name such as
    // localhost.localdomain.
    EXPECT_THAT(TFIPConversion::convertIP("127.0.0.1").value_or("").toStdString(), testing::StartsWith("localhost"));

    // The replacement can name addresses but not look names up, so the localhost that resolved
    // above must now fail.
    setNameService(NameService{.name = [](quint32 address) { return QString::number(address, 16); }});
    EXPECT_EQ(TFIPConversion::convertIP("10.0.0.1"), "a000001");
    EXPECT_FALSE(TFIPConversion::convertIP("10.0.1"));
    EXPECT_FALSE(TFIPConversion::convertIP("localhost"));
}

} // namespace
} // namespace fenlock
