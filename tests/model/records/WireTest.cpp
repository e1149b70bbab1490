/*
 * Holds the serialized form of the records to bytes written out by hand. Most tests build one
 * record, spell out its bytes and pass both to expectForm, which checks writing, reading and
 * refusal of short input. Records with a full and a compact form go through expectForms, and the
 * bytes that both forms share are named once and reused. Integers stand with the high byte first
 * and text is padded to a fixed width. The last two tests turn to the limits of text fields and
 * lists.
 */
#include "model/records/Records.h"

#include "support/Testing.h"

namespace fenlock {
namespace {

using namespace test;

/// The record writes exactly `bytes` and reads them back, and refuses them cut short anywhere but in its `slack`.
template <class Record>
void expectForm(const Record& record, const QByteArray& bytes, WireForm form = WireForm::Full, int slack = 0)
{
    EXPECT_EQ(Serialize(record, form), bytes);

    // The bytes read are written again as well as compared, so a value lost in both directions
    // cannot pass unnoticed in the full form.
    Record read{};
    ASSERT_TRUE(DeSerialize(read, bytes, form));
    EXPECT_EQ(Serialize(read, form), bytes);
    // The compact form leaves out names and other details, so a record read from it need not equal
    // the one written.
    EXPECT_TRUE(form == WireForm::Compact || read == record);

    // Each shorter length has to be refused, and the target must stay as it was, so a reader may
    // not fill in fields before it knows that the input suffices.
    for (qsizetype size = 0; size < bytes.size() - slack; ++size) {
        Record untouched{};
        ASSERT_FALSE(DeSerialize(untouched, bytes.first(size), form)) << size;
        ASSERT_TRUE(untouched == Record{}) << size;
    }
}

template <class Record>
void expectForms(const Record& record, const QByteArray& full, const QByteArray& compact, int slack = 0)
{
    expectForm(record, full, WireForm::Full, slack);
    expectForm(record, compact, WireForm::Compact, slack);
}

TEST(Wire, Firewall)
{
    FLRule rule{{RuleFlag::Active, RuleFlag::Allow}, 1, 0x0102, 3, ExpirationMode::Disable, -1, "Web"};
    // The top bit is added by hand to Active and Allow, which make 0xA, and has to come through
    // reading and writing with them.
    rule.flags.word |= 0x80000000;
    const QByteArray core = hex("8000000A 0001 0102 0003");
    expectForms(FLFirewall{{rule}, "Mine"},
                padded("Mine", 256) + hex("0001") + padded("Web", 128) + hex("FFFFFFFF 02") + core, hex("0001") + core);
}

TEST(Wire, Warehouse)
{
    // The values differ from field to field, so two fields written in the wrong order would show
    // in the bytes.
    const FLNetwork network{ObjectFlag::Predefined, {{FLNetworkPart::Type::Range, 0x0A000001, 0x0A000009}}, 2, 3, "N"};
    const FLService service{
        {}, {{Protocol::ICMP, FLServicePart::Option::HasCode, FLServicePart::Mode::Single, 8, 9}}, 4, 5, "S"};
    const FLInterface interface = {{}, {{FLInterfacePart::Kind::Named, "eth", 7}}, 6, 0, "I"};
    const FLNAndSWarehouse warehouse{{network}, {service}, {interface}, 0xCAFE};

    const QByteArray networkCore = hex("00000001 0001 0005 0A000001 0A000009");
    // Protocols are written with the program's own numbers: ICMP is 3 here, not 1 as in an IP
    // header. The 4 after it is HasCode and the next 1 is Single.
    const QByteArray serviceCore = hex("00000000 0001 0003 0004 0001 0008 0009");
    const QByteArray interfaceCore = hex("00000000 0001 0001") + padded("eth", 10) + hex("0007");
    const QByteArray one = hex("0001");
    const QByteArray lists = one + padded("N", 64) + hex("0002 0003") + networkCore + one + padded("S", 64) +
                             hex("0004 0005") + serviceCore + one + padded("I", 64) + hex("0006") + interfaceCore;
    expectForm(warehouse, lists + hex("0000CAFE"));
    // The compact form is checked in writing alone, since its reader expects a different layout,
    // as the next step shows.
    EXPECT_EQ(Serialize(warehouse, WireForm::Compact), one + networkCore + one + serviceCore + one + interfaceCore);

    // Reading in the compact form takes the full lists, names included, and differs from the full
    // form by the missing four bytes at the end. The interfaces come last, so their equality shows
    // that the reader kept in step through the other lists.
    FLNAndSWarehouse read;
    ASSERT_TRUE(DeSerialize(read, lists, WireForm::Compact));
    EXPECT_EQ(read.interfaces, warehouse.interfaces);
}

TEST(Wire, Settings)
{
    const FLSettings settings{SettingsOption::TrojanFilter,
                              FirewallMode::ClientOnly,
                              {FilterSwitch::Data, FilterSwitch::Ads},
                              SurfSwitch::HideReferer,
                              1,
                              2,
                              3,
                              "bell",
                              20,
                              PeriodUnit::Days,
                              "from",
                              "to",
                              "smtp",
                              "name"};
    // The tail is the same in both forms. It begins with the filter switches, where Data and Ads
    // together make 5.
    const QByteArray tail = hex("0005 0008 0001 0002 0003");
    // The order of the bytes is not that of the members: the name is the last member but comes
    // first. The compact form drops the names, the sound, the period and the mail fields.
    expectForms(settings,
                padded("name", 256) + hex("00002000 0004 0014 0003") + padded("bell", 512) + padded("from", 256) +
                    padded("to", 2048) + padded("smtp", 256) + tail,
                hex("00002000 0004") + tail);
}

TEST(Wire, HostLists)
{
    // The list's name appears in the full form only.
    const QByteArray head = padded("L", 256);
    const QByteArray host = hex("0001 0A000000 000000FF");
    // The compact stop list still carries the flags, because a disabled entry must not block. A
    // friend has no such flags, so its compact form ends after the mask.
    expectForms(FLStopList{{{0x0A000000, 0xFF, FLStopListItem::Flag::Disabled, -1, 2, 0x406, "why"}}, "L"},
                head + host + hex("0001 FFFFFFFF 00000002 00000406") + padded("why", 512), host + hex("0001"));
    expectForms(FLFriendList{{{0x0A000000, 0xFF, -1, 2, 3, "why"}}, "L"},
                head + host + hex("FFFFFFFF 00000002 0003") + padded("why", 512), host);
}

TEST(Wire, FilterLists)
{
    // The text is written ahead of the ports, which follow their count: 2, then 80 and 443. Both
    // forms share this block.
    const QByteArray secret = padded("xyz", 64) + hex("0002 0050 01BB");
    expectForms(FLDataVault{{{7, FLDataVaultListItem::Flag::Enabled, {80, 443}, "xyz", 9, "card"}}},
                hex("0001 00000009 00000007 0001") + padded("card", 128) + secret, hex("0001 00000007 0001") + secret);

    using Ad = FLForbiddenItem;
    const QByteArray ads = hex("0001 01 00 01") + padded("/ad", 64);
    expectForms(FLForbiddenAds{{{Ad::Part::Path, Ad::Comparison::Is, Ad::Flag::Enabled, "/ad"}}, "L"},
                padded("L", 256) + ads, ads);

    const QByteArray servers = hex("0001 00000001") + padded("a.example", 256);
    expectForms(FLCookiesServerList{{{FLCookiesServerListItem::Flag::Enabled, "a.example"}}, "L"},
                padded("L", 256) + servers, servers);

    using List = FLFilteredApplicationList;
    using Flag = FLFilteredApplicationItem::Flag;
    // Each alias follows its length, so the zero byte inside AA00BB does not end it. An empty
    // alias is a length of 0 with nothing behind it.
    const QByteArray applications = hex("00000002 01 03 0002 00000004 0003 AA00BB 00000001 0000");
    expectForms(List{List::Flag::ClassicApplicationsOff,
                     List::Mode::On,
                     3,
                     {{Flag::Accept, hex("AA00BB")}, {Flag::Filtered}},
                     "L"},
                padded("L", 256) + applications, applications);
}

TEST(Wire, ConfigurationList)
{
    // The number of names stands after the first field, not directly before the names as a member
    // order would suggest.
    expectForm(FLConfigurationManager{1, {"Home", "Work"}, 5, 6, "d"},
               hex("0001 0002") + padded("Home", 256) + padded("Work", 256) + hex("00000005 0006") + padded("d", 64));
}

TEST(Wire, Trojans)
{
    // Two zero bytes follow the last switch. The reader can do without them, which is why a slack
    // of 2 is passed below.
    const QByteArray switches = hex("0002 01 0001 00 0002 0000");
    expectForms(FLTrojanDerby{{{1, 1}, {0, 2}}, "L"}, padded("L", 256) + switches, switches, 2);

    // A single port still takes two fields: 53 is written as 0x35 and the unused second one as 0.
    const QByteArray parts = hex("0001 0002 0000 0001 0035 0000");
    expectForms(FLTrojanList{{{{{Protocol::UDP, {}, FLServicePart::Mode::Single, 53}}, 9, "T"}}, 4},
                hex("0001 00000009") + padded("T", 512) + parts + hex("00000004"), hex("0001") + parts);
}

TEST(Wire, Exports)
{
    PeriodicExport common{.period = {.seconds = 5, .daemonWords = {1, 2, 3, 4, 5}}, .format = 0x54455854};
    // Setting a length clears the other units: the 5 seconds given above are gone from the bytes,
    // and the 6 stands alone as the fourth of six words.
    common.period.setLength({6, ExportPeriod::Unit::Days});
    common.setPeriodKind(PeriodKind(2));
    EXPECT_EQ(common.period.length(), (ExportPeriod::Length{6, ExportPeriod::Unit::Days}));

    const QByteArray head = hex("00000001 02 00000000 00000000 00000000 00000006 00000000 00000000"
                                "00000001 00000002 00000003 00000004 00000005 54455854");
    expectForm(FLLogExportStruct{common}, head + hex("0000"));
    // The length of a destination counts its terminating zero, so "/a" is written as 3 and three
    // bytes, while an empty destination is a bare 0.
    common.destination = "/a";
    expectForm(FLTrafficExportStruct{common, 1}, head + hex("01 0003 2F6100"));
    // The threshold takes eight bytes: 5 << 20 is 5,242,880, or 0x500000.
    expectForm(FLTrafficThresholdStruct{FLTrafficThresholdStruct::Flag::Warn, 5 << 20, 1},
               hex("00000001 0000000000500000 01"));
}

TEST(Wire, LogAndAttacks)
{
    const FLLogRecord record{
        LogKind::HostBlocked, 1, 2, 3, 4, 5, 6, 1, Protocol::UDP, 7, 8, 9, 10, 11, 12, "en", -1, 1, "t"};
    const QByteArray rest = hex("00000001 00000002 00000003 00000004 00000005 0006 0001 0002 0007 0008 0009"
                                "0000000A 0000000B 000C") +
                            padded("en", 10) + hex("FFFF 0001") + padded("t", 64);
    expectForm(record, hex("0406") + rest);
    // The stored form differs from the full one by two zero bytes after the kind, which bring the
    // four-byte fields behind it to a multiple of four.
    expectForm(record, hex("0406 0000") + rest, WireForm::Stored);

    // The flow takes 64 bytes, eight for each number, and precedes the dates and the kind.
    expectForm(FLAttackRecord{1, 2, LogKind(0xC01), {3}},
               padded(hex("0000000000000003"), 64) + hex("00000001 00000002 0C01"));
}

TEST(Wire, Traffic)
{
    FLMonitoredData block{.serviceCount = 27, .cookiesCount = 3, .lastCookieReset = 4};
    block.serviceFlow[allTrafficSlot] = {1, 2};
    // A slot takes 48 bytes, so the 432 zero bytes stand for the nine slots ahead of the one for
    // all traffic.
    const QByteArray rest =
        QByteArray(432, '\0') + padded(hex("0000000000000001 0000000000000002"), 48) + hex("00000003 00000004");
    expectForm(block, hex("001B") + rest);
    expectForm(block, hex("001B 0000") + rest, WireForm::Stored);

    FLMonitoredServicesBase base{{{{80, 8080}, {}, 1, "Web"}, {{21}, {}, 0, "FTP"}}};
    // Cleaning empties the entry but leaves it in the list: the count stays 2, while the port and
    // the name are gone.
    FLMonitoredServiceClean(base.services[1]);
    // The length 3 of "Web" does not count the zero byte behind it, unlike the length of an
    // export's destination. An empty name has no such byte.
    expectForm(base, hex("0002  0002 0000 0050 1F90 01 0003 57656200  0000 0002 01 0000"));
}

TEST(Wire, TextFieldsKeepTheirTailAndNeedNoTerminator)
{
    FixedText<4> field;
    // Reading keeps the bytes behind the zero, so a field that is read and written again does not
    // change, although its text ends at "a".
    ASSERT_TRUE(DeSerialize(field, hex("61 00 62 63")));
    EXPECT_EQ(field.toString(), "a");
    EXPECT_EQ(Serialize(field), hex("61 00 62 63"));

    // Four bytes are taken and the rest left alone; with no zero among them, the text is the whole
    // field.
    ASSERT_TRUE(DeSerialize(field, "abcdef"));
    EXPECT_EQ(field.toString(), "abcd");
    // The letter é needs two bytes in UTF-8 and would fill the field to the end. It is dropped
    // whole, which leaves room for a zero and no half character.
    EXPECT_EQ(Serialize(FixedText<4>("abé")), hex("61 62 00 00"));
}

TEST(RecordList, RefusesWhatItsCountOrIndexesCannotHold)
{
    RecordList<quint16> list{1};
    EXPECT_FALSE(list.insertAtIndex(2, 2));
    EXPECT_FALSE(list.removeAtIndex(1));
    EXPECT_EQ(list.at(1), nullptr);
    // Adding stops at 65535, the highest count that the two bytes in front of a list can hold.
    while (list.add(0)) {
    }
    EXPECT_EQ(list.count(), 65535);

    FLFirewall firewall{{{.name = "first"}}};
    // Unlike insertAtIndex, this takes an index past the end and appends the rule: 7 becomes
    // position 1.
    EXPECT_TRUE(FLFirewallInsertRuleAtIndex(firewall, {.name = "last"}, 7));
    EXPECT_EQ(firewall.rules[1].name.toString(), "last");
}

} // namespace
} // namespace fenlock
