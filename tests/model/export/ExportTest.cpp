#include "model/export/FLExportPlugInManager.h"
#include "model/export/LogExport.h"
#include "model/log/FLDNRThreadPool.h"
#include "platform/Clock.h"
#include "platform/NameLookup.h"
#include "support/Testing.h"
#include "support/standin/Standin.h"

namespace fenlock::test {
namespace {

// The seconds from 1970 to the start of 2001 in UTC. Plug-ins receive times counted from 2001, so
// this moment reaches them as 0.
constexpr qint32 year2001 = 978307200;

// The text holds markup, a tab and a line break, each of which would spoil one of the output
// formats if written as it is.
const FLLogRecord packetRecord{.kind = LogKind(0x403),
                               .date = year2001 + 20,
                               .address = 0xCB007109,
                               .packetPresent = 1,
                               .protocol = Protocol::TCP,
                               .service = 80,
                               .sourcePort = 50000,
                               .destinationPort = 80,
                               .sourceAddress = 0xCB007109,
                               .destinationAddress = 0xC000020A,
                               .interface = "eth",
                               .unit = 1,
                               .text = "<a>\tb\n"};
const FLLogRecord hostRecord{.kind = LogKind::HostBlocked, .date = year2001 + 10, .address = 0xCB007109};
// The mask hides the last octet, so this prints as 198.51.100.* and, being a network, gets no
// name.
const FLLogRecord networkRecord{.kind = LogKind::HostTrusted, .date = year2001, .address = 0xC6336400, .mask = 0xFF};
// A kind that the converter can't interpret, which makes the plug-in decide what happens to the
// record.
const FLLogRecord corruptedRecord{.kind = LogKind(0x1000), .date = year2001};

/// Writes down how it is called.
template <int Answer>
FLExportPlugIn tracingPlugIn()
{
    return {.bundlePath = "/trace",
            .start =
                [](int file, const char* bundle, int32_t version, int32_t options, uint8_t names, uint32_t now,
                   uint32_t earliest, uint32_t latest) {
                    dprintf(file, "start %s %d %d %d %u %u %u\n", bundle, version, options, names, now, earliest,
                            latest);
                },
            .add =
                [](int file, const FLExportRecord* record, const char* const* values, int32_t count) {
                    dprintf(file, "%x", record->kind);
                    // The values before the address are left out of the trace. A missing value is
                    // a null pointer, written as a dash.
                    for (int index = FLExportAddress; index < count; ++index)
                        dprintf(file, " %s", values[index] ? values[index] : "-");
                    dprintf(file, "\n");
                },
            .stop = [](int file) { dprintf(file, "stop"); },
            .exceptionRaised = [](int32_t exception) { return exception == 2 ? Answer : -1; }};
}

struct Export : testing::Test {
    Export()
    {
        converter.initAll();
        setFixedTime(year2001 + 60);
        setNameService(
            NameService{.name = [](quint32 address) { return "<" + QString::number(address & 0xFF) + ">"; }});
    }

    // Passing no resolver turns names off, and an export that fails as a whole gives the word
    // failed.
    QByteArray run(const FLExportPlugIn& plugIn, const std::vector<const FLLogRecord*>& records, bool names = false)
    {
        return exportLogRecords(plugIn, records, converter, names ? &resolver : nullptr).valueOr("failed");
    }

    FLLogConverter converter;
    FLDNRThreadPool resolver;
};

TEST_F(Export, HandsEachRecordOverWithItsAddressesAndNames)
{
    EXPECT_EQ(run(tracingPlugIn<0>(), {&packetRecord, &networkRecord, &hostRecord}, true),
              "start /trace 1 0 1 60 0 20\n"
              "403 203.0.113.9 <9> 203.0.113.9 <9> 192.0.2.10 <10>\n"
              "40a 198.51.100.* - 198.51.100.* - 0.0.0.0 -\n"
              "406 203.0.113.9 <9> 203.0.113.9 <9> 0.0.0.0 -\n"
              "stop");
    EXPECT_EQ(run(tracingPlugIn<0>(), {&packetRecord}), "start /trace 1 0 0 60 20 20\n"
                                                        "403 203.0.113.9 - 203.0.113.9 - 192.0.2.10 -\n"
                                                        "stop");

    // Only a flag of 1 says that a packet is described, as for the kind's text.
    FLLogRecord other = packetRecord;
    other.packetPresent = 2;
    other.sourceAddress = 0xC6336401;
    EXPECT_EQ(run(tracingPlugIn<0>(), {&other}), "start /trace 1 0 0 60 20 20\n"
                                                 "403 203.0.113.9 - 203.0.113.9 - 192.0.2.10 -\n"
                                                 "stop");
}

TEST_F(Export, ThePlugInDecidesAboutACorruptedRecord)
{
    // The number counts the records that reach add. Answer 0 exports the corrupted one, 1 skips it
    // and goes on, and 2 ends the export after the first record. An unknown answer such as 7
    // exports it as well, but the log gets no line about the outcome.
    const std::tuple<FLExportPlugIn, int, QString> cases[] = {
        {tracingPlugIn<0>(), 3, "This record has been exported."},
        {tracingPlugIn<1>(), 2, "This record has not been exported."},
        {tracingPlugIn<2>(), 1, "The periodic export was aborted."},
        {tracingPlugIn<7>(), 3, ""},
    };
    for (const auto& [plugIn, added, line] : cases) {
        const LogCapture log;
        const QByteArray trace = run(plugIn, {&hostRecord, &corruptedRecord, &hostRecord});
        // One line comes from start; stop writes no line break.
        EXPECT_EQ(trace.count('\n'), 1 + added);
        // The plug-in is stopped even after an abort, so it can finish its file.
        EXPECT_TRUE(trace.endsWith("stop"));
        EXPECT_EQ(log.lines().join("").remove("One record of the log was corrupted. "), line);
    }
}

TEST_F(Export, TheStandinsPlugInsWriteTextAndHtmlThatNamesCannotBreak)
{
    const Standin standin;
    const FLExportPlugInManager manager = createFirewallLogPlugInManager();
    const FLExportPlugIn* text = FLExportPlugInManagerFindPlugIn(manager, fourCharacterCode("text"));
    const FLExportPlugIn* html = FLExportPlugInManagerFindPlugIn(manager, fourCharacterCode("html"));
    ASSERT_TRUE(text && html);
    EXPECT_EQ(createTrafficLogPlugInManager().plugIns.size(), 2u);

    // The tab and the line break in the record's text become blanks, since they would shift
    // columns or split the row. The corrupted record keeps its date and leaves the other columns
    // empty.
    EXPECT_EQ(run(*text, {&packetRecord, &corruptedRecord}),
              "Date\tEvent\tAddress\tSource\tDestination\tProtocol\tSource Port\tDestination Port\tInterface\n"
              "2001-01-01 00:00:20\tBlocked by a rule (<a> b ) TCP HTTP\t203.0.113.9\t203.0.113.9\t192.0.2.10\tTCP\t"
              "50000\t80\teth1\n"
              "2001-01-01 00:00:00\t\t\t\t\t\t\t\t\n");

    // In HTML the angle brackets of both text and name are escaped, while the tab and the line
    // break may stay.
    const std::string page = run(*html, {&packetRecord}, true).toStdString();
    EXPECT_THAT(page, testing::HasSubstr("<p>Exported 2001-01-01 00:01:00</p>"));
    EXPECT_THAT(page, testing::HasSubstr("(<i>&lt;a&gt;\tb\n</i>) TCP HTTP</td><td>&lt;9&gt; (203.0.113.9)</td>"));
    EXPECT_THAT(page, testing::EndsWith("</html>\n"));
}

TEST_F(Export, TheManagerReadsEachBundlesSettingsAndKeepsThoseThatDoNotLoad)
{
    const LogCapture log;
    // There is no type here, so TEXT is used. The question marks in B and the absence of any
    // settings in C both give type 0.
    putFile(homePath("A.bundle/Contents/Info.plist"),
            R"({ FLEIdentifier = same; FLEDisplayName = Plain; FLEExtension = csv; FLECreator = ttxt;
                 FLETextEncoding = 5; FLETextDiet = 1; FLEConfigurable = 1; })");
    putFile(homePath("B.bundle/Contents/Info.plist"),
            R"({ FLEIdentifier = same; FLEDisplayName = Plain; FLEType = "????"; })");
    // Localized strings take precedence over the name in Info.plist.
    putFile(homePath("B.bundle/Contents/Resources/English.lproj/InfoPlist.strings"), "FLEDisplayName = Localized;");
    putFile(homePath("C.bundle/Contents/nothing"));
    // Bundles in subfolders are not searched for, so three of the four are found.
    putFile(homePath("below/D.bundle/Contents/nothing"));

    const FLExportPlugInManager manager = FLExportPlugInManagerCreateWithURL(homePath(""));
    ASSERT_EQ(manager.plugIns.size(), 3u);
    const FLExportPlugIn& first = manager.plugIns[0];
    // Both A and B use this identifier; the first one found wins.
    EXPECT_EQ(FLExportPlugInManagerFindPlugIn(manager, fourCharacterCode("same")), &first);
    EXPECT_EQ(FLExportPlugInManagerFindPlugIn(manager, fourCharacterCode("none")), nullptr);
    EXPECT_EQ(first.displayName + '.' + first.extension, "Plain.csv");
    EXPECT_EQ(first.type, fourCharacterCode("TEXT"));
    EXPECT_EQ(first.creator, fourCharacterCode("ttxt"));
    EXPECT_TRUE(first.textFormat == LogTextFormat::Html && first.wording == LogWording::Diet && first.configurable);
    EXPECT_EQ(manager.plugIns[1].displayName, "Localized");
    EXPECT_EQ(manager.plugIns[1].type, 0u);
    EXPECT_EQ(manager.plugIns[2].type, 0u);

    // None of these bundles holds code to load. The plug-in stays listed with its settings, but
    // exporting through it fails.
    EXPECT_FALSE(first.loaded);
    EXPECT_EQ(run(first, {&hostRecord}), "failed");
    EXPECT_TRUE(FLExportPlugInManagerCreateWithURL(homePath("missing")).plugIns.empty());
}

} // namespace
} // namespace fenlock::test
