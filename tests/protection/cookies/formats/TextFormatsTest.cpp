#include "protection/cookies/formats/ExplorerCookies.h"
#include "protection/cookies/formats/MozillaCookies.h"
#include "protection/cookies/formats/OmniWebCookies.h"
#include "protection/cookies/formats/SherlockCookies.h"

#include "platform/PropertyList.h"
#include "support/Testing.h"

namespace fenlock {
namespace {

TEST(MozillaCookies, LinesAreGroupedByDomainUnderOurOwnHeader)
{
    const CookieModel model = *readMozillaCookies("# theirs\n\n"
                                                  ".a.test\tTRUE\t\tTRUE\t4294967295\tone\tcaf\xE9\r\n"
                                                  "#HttpOnly_b.test\tFALSE\t/x\ttrue\t253402300799\ttwo\t\n\n"
                                                  ".a.test\todd\t/y\tFALSE\t\tthree\t3\n");

    EXPECT_EQ(model.domains.at(0).cookies.at(0), (Cookie{.name = "one",
                                                         .value = "café\r",
                                                         .path = "/",
                                                         .expires = 4294967295,
                                                         .secure = true,
                                                         .browserOptions = "TRUE"}));
    EXPECT_EQ(*writeMozillaCookies(model), "# HTTP Cookie File\n"
                                           "# http://www.netscape.com/newsref/std/cookie_spec.html\n"
                                           "# This is a generated file!  Do not edit.\n"
                                           "# To delete cookies, use the Cookie Manager.\n\n"
                                           ".a.test\tTRUE\t/\tTRUE\t4294967295\tone\tcaf\xE9\r\n"
                                           ".a.test\todd\t/y\tFALSE\t\tthree\t3\n"
                                           "#HttpOnly_b.test\tFALSE\t/x\tFALSE\t4294967295\ttwo\t\n");
}

TEST(ExplorerCookies, TimesCountFrom1904AndSurviveTheWrap)
{
    const QByteArray bytes = "one 1 a.test /p 1 2082848500 opt\r\ntwo l\nf A.test / 0 5 \r\n";
    const CookieModel model = *readExplorerCookies(bytes);

    ASSERT_EQ(model.domains.size(), 2u);
    EXPECT_EQ(
        model.domains[0].cookies.at(0),
        (Cookie{.name = "one", .value = "1", .path = "/p", .expires = 100, .secure = true, .browserOptions = "opt"}));
    EXPECT_EQ(*writeExplorerCookies(model), bytes);
}

TEST(OmniWebCookies, FurtherAttributesAndIncompleteEntriesSurvive)
{
    const CookieModel model = *readOmniWebCookies(R"(<?xml version="1.0"?>
        <Any>
          <domain name="a.test">
            <cookie x:z="1" expires="10" value="a&amp;&#10;é" path="/" name="n" secure="yes"/>
            <cookie path="/p" expires="soon"/>
          </domain>
          <domain name="a.test"/>
          <domain kind="odd"><cookie name="m"/></domain>
        </Any>)");

    EXPECT_EQ(model.domains.at(0).cookies.at(0).expires, 978307210u);
    EXPECT_EQ(*writeOmniWebCookies(model),
              R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><OmniWebCookies><domain name="a.test">)"
              R"(<cookie name="n" value="a&amp;&#10;é" expires="10" x:z="1" secure="yes"/>)"
              R"(<cookie path="/p" expires="0"/></domain><domain name="a.test"/>)"
              R"(<domain kind="odd"><cookie name="m"/></domain></OmniWebCookies>)"
              "\n");
}

TEST(SherlockCookies, FurtherKeysAndIncompleteEntriesSurvive)
{
    const QByteArray bytes = R"(<plist version="1.0"><array>
        <dict><key>Domain</key><string>a.test</string><key>Name</key><string>n</string>
              <key>Value</key><string>v</string><key>Path</key><string>/p</string>
              <key>Expires</key><date>2106-02-07T06:28:15Z</date><key>Created</key><real>1.5</real></dict>
        <dict><key>Domain</key><string>a.test</string><key>Name</key><integer>7</integer></dict>
        <dict><key>Value</key><string>homeless</string></dict>
        </array></plist>)";
    const CookieModel model = *readSherlockCookies(bytes);

    ASSERT_EQ(model.domains.size(), 2u);
    EXPECT_EQ(
        model.domains[0].cookies.at(0),
        (Cookie{.name = "n", .value = "v", .path = "/p", .expires = 4294967295, .furtherKeys = {{"Created", 1.5}}}));
    EXPECT_EQ(*parsePropertyList(*writeSherlockCookies(model)), *parsePropertyList(bytes));
}

TEST(SherlockCookies, DatesBeyondWhatTheModelHoldsStayOnTheirSideOfIt)
{
    const std::pair<const char*, quint32> cases[] = {
        {"1969-12-31T23:59:59Z", 0},
        {"1970-01-01T00:00:01Z", 1},
        {"2106-02-07T06:28:16Z", 4294967295},
        {"9999-12-31T23:59:59Z", 4294967295},
    };
    for (const auto& [date, expires] : cases) {
        const QByteArray bytes = QByteArray("<plist><array><dict><key>Domain</key><string>a.test</string>"
                                            "<key>Expires</key><date>") +
                                 date + "</date></dict></array></plist>";
        EXPECT_EQ(readSherlockCookies(bytes)->domains.at(0).cookies.at(0).expires, expires) << date;
    }
}

TEST(TextFormats, ADamagedStoreIsNotReadInPart)
{
    const std::pair<Result<CookieModel> (*)(const QByteArray&), const char*> cases[] = {
        {readMozillaCookies, "# no empty line\na\tT\t/\tFALSE\t1\tn\tv\n"},
        {readMozillaCookies, "# cut sh"},
        {readMozillaCookies, "\na\tT\t/\tFALSE\t1\tn\tv\nb\tT\t/\tFAL"},
        {readMozillaCookies, "\na\tT\t/\tFALSE\t-1\tn\tv\n"},
        {readExplorerCookies, "n v d / 0 1 o\r\nn v d / 0"},
        {readExplorerCookies, "n v d / 0 1x o\r\n"},
        {readOmniWebCookies, R"(<a><domain name="a"><cookie name="n"/></domain>)"},
        {readOmniWebCookies, R"(<a><domain name="a"/></a><a/>)"},
        {readSherlockCookies, "<plist><array><dict/>"},
        {readSherlockCookies, "<plist><dict/></plist>"},
        {readSherlockCookies, "<plist><array><dict/><string/></array></plist>"},
    };
    for (const auto& [read, bytes] : cases)
        EXPECT_FALSE(read(bytes)) << bytes;
}

} // namespace
} // namespace fenlock
