/*
 * Checks the location look-up from the reply text up to the detective that sends the requests.
 * Small builders make records and whole pages, which are either parsed directly or served by a
 * local server. The detective answers from its table of known places first and asks the service
 * for the rest. It then stores what it learned and lowers its quota. The tests pin that
 * bookkeeping, and also that a failed request changes neither table nor quota.
 */
#include "monitoring/traceroute/geolocation/FLMapDetective.h"
#include "monitoring/traceroute/geolocation/GeolocationReply.h"

#include "support/FakeProgram.h"
#include "support/Testing.h"
#include "support/web/WebServer.h"

#include <QFile>

namespace fenlock {
namespace {

using namespace test;

// One paragraph in the service's format. The default city tells records apart in tests that give
// another one by name.
QByteArray record(const QByteArray& target, const QByteArray& latitude, const QByteArray& longitude,
                  const QByteArray& city = "Sydney")
{
    return "<p>TARGET: " + target + "<BR>\nSTATUS: OK<BR>\nCITY: " + city +
           "<BR>\nSTATE: NSW<BR>\nCOUNTRY: AU<BR>\nLAT: " + latitude + "<BR>\nLONG: " + longitude + "<BR>\n";
}

// The text ahead of the records belongs to no paragraph, so the parser has to pass over it.
QByteArray page(const QByteArray& records)
{
    return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n<html><body>Results\n" + records + "</body></html>\n";
}

TEST(LocationTable, KeepsEachPlaceInTheBucketOfItsOctets)
{
    // The octets are added up: 10 + 0 + 0 + 1 is 11. Four times 255 is 1020, and 1020 modulo 256
    // is 252.
    EXPECT_EQ(FLMapLocationHashTable::computeHashCode(0x0A000001), 11);
    EXPECT_EQ(FLMapLocationHashTable::computeHashCode(0xFFFFFFFF), 252);

    FLMapLocationHashTable table;
    EXPECT_EQ(table.getRecord(0x0A000001), std::nullopt);
    table.insertRecord({.address = 0x0A000001, .city = "First"});
    // The octets 1, 0, 10 and 0 also add up to 11. Both places share a bucket, so a search has to
    // compare the address as well.
    table.insertRecord({.address = 0x01000A00, .city = "Same bucket"});
    table.insertRecord({.address = 0x0A000001, .city = "Second"});
    EXPECT_EQ(table.getRecord(0x0A000001)->city, "First") << "the older place of an address is found";
    EXPECT_EQ(table.getRecord(0x01000A00)->city, "Same bucket");
    table.init();
    EXPECT_EQ(table.getRecord(0x0A000001), std::nullopt);
}

TEST(GeolocationReply, AcceptsOnlyARecordThatIsOkAndHasAPlace)
{
    // The text after the number in LONG is ignored, and the state, city and country are absent
    // altogether.
    const QString sound = "TARGET: 192.0.2.1<BR>\nSTATUS: OK<BR>\nLAT: -33.87<BR>\nLONG: 151.21 degrees<BR>";
    const std::optional<MapLocation> place = parseString(sound);
    ASSERT_TRUE(place);
    EXPECT_EQ(*place, (MapLocation{.address = 0xC0000201, .longitude = 151.21F, .latitude = -33.87F}))
        << "labels without a value give empty names";

    // Labels may be in any case, but the value OK may not. Latitude and longitude both 0 count as
    // no place, while a single 0 is a valid coordinate. A value needs its closing <BR>, and a
    // failed status does not spoil a record that also has a good one.
    for (const auto& [text, accepted] : std::vector<std::pair<QString, bool>>{
             {"STATUS: ok<BR>LAT: 1<BR>LONG: 2<BR>", false},
             {"status: OK<BR>lat: 1<BR>long: 2<BR>", true},
             {"STATUS: OK<BR>LAT: 0.0<BR>LONG: 0.0<BR>", false},
             {"STATUS: OK<BR>LAT: 0<BR>LONG: 12.5<BR>", true},
             {"STATUS: OK<BR>LAT: <BR>LONG: 12.5<BR>", false},
             {"STATUS: OK<BR>LONG: 12.5<BR>", false},
             {"STATUS: OK<BR>LAT: 3<BR>LONG: 12.5", false},
             {"STATUS: OK", false},
             {"STATUS: FAILED<BR>STATUS: OK<BR>LAT: 1<BR>LONG: 2<BR>", true},
         })
        EXPECT_EQ(parseString(text).has_value(), accepted) << text.toStdString();
    EXPECT_EQ(parseString(u"STATUS: OK<BR>LAT: 1<BR>LONG: 2<BR>")->address, 0U) << "no target is address 0";
}

TEST(GeolocationReply, ReadsTheRecordsAfterEachParagraph)
{
    // The text before the first paragraph has all the labels a place needs, yet is not read. The
    // bare "STATUS: OK" paragraph has no coordinates and is dropped, which leaves two places.
    const std::vector<MapLocation> places =
        parseServerOutput("LAT: 9<BR>LONG: 9<BR>STATUS: OK<BR>" + record("192.0.2.1", "1", "2") + "<p>STATUS: OK<BR>" +
                          record("192.0.2.3", "5", "6", "Perth"));
    ASSERT_EQ(places.size(), 2U);
    EXPECT_EQ(places[0].address, 0xC0000201);
    EXPECT_EQ(places[1].city, "Perth");

    // The service counts one query for every ten addresses begun: 10 cost one, 11 cost two and 25
    // cost three.
    EXPECT_EQ(numberOfQueryCountedByServer(1), 1);
    EXPECT_EQ(numberOfQueryCountedByServer(10), 1);
    EXPECT_EQ(numberOfQueryCountedByServer(11), 2);
    EXPECT_EQ(numberOfQueryCountedByServer(25), 3);
    // The marker is found in the middle of the text and in any case. A later test has it in mixed
    // case.
    EXPECT_TRUE(isLimitExceededReply("error: netgeo_limit_exceeded, wait"));
}

// An empty result is itself an answer, for a failed look-up, so a separate flag tells whether the
// callback has run.
struct Lookup {
    std::optional<std::vector<LocationEntry>> result;
    bool answered = false;
};

// Makes the callback look-up a plain call by running the event loop until it answers, for 30
// seconds at most.
Lookup locate(FLMapDetective& detective, const std::vector<QueryEntry>& queries, const QString& service)
{
    Lookup lookup;
    detective.findLocationsFromIPs(queries, service, [&](std::optional<std::vector<LocationEntry>> result) {
        lookup = {std::move(result), true};
    });
    EXPECT_TRUE(waitUntil([&] { return lookup.answered; }, std::chrono::seconds(30)));
    return lookup;
}

std::vector<int> hopsOf(const std::vector<LocationEntry>& entries)
{
    std::vector<int> hops;
    for (const LocationEntry& entry : entries)
        hops.push_back(entry.hop);
    return hops;
}

TEST(MapDetective, AsksOnceForWhatItDoesNotKnow)
{
    std::vector<QueryEntry> queries;
    QStringList targets;
    // All 25 addresses go out in one request, whose target list must keep this order.
    for (int hop = 1; hop <= 25; ++hop) {
        queries.push_back({.address = "198.51.100." + QString::number(hop), .hop = hop});
        targets << queries.back().address;
    }
    // One place for hop 2, two for hop 5, none for the others.
    WebServer server(page(record("198.51.100.2", "48.85", "2.35", "Paris") + record("198.51.100.5", "-33.8", "151.2") +
                          record("198.51.100.5", "1", "1", "Other")));
    FLMapDetective detective;
    const Lookup first = locate(detective, queries, server.service());
    ASSERT_TRUE(first.result);
    EXPECT_EQ(hopsOf(*first.result), (std::vector<int>{2, 5}));
    EXPECT_EQ(first.result->at(0).location.city, "Paris");
    EXPECT_EQ(first.result->at(1).location.city, "Sydney") << "the first record of an address serves it";
    EXPECT_FALSE(first.result->at(0).free);
    EXPECT_EQ(server.requests, 1);
    EXPECT_TRUE(server.request.startsWith("GET /perl/netgeo.cgi?target=" + targets.join(',').toLatin1() +
                                          "&method=getRecord&nonblocking=true HTTP/1.1\r\n"))
        << server.request.toStdString();
    // One request was sent, but its 25 addresses count as three queries: 30 - 3 = 27.
    EXPECT_EQ(detective.queryLeft(), 27);
    EXPECT_TRUE(detective.renewalDate());

    // The same address twice: only those located are known, and one record serves one hop.
    const Lookup again =
        locate(detective, {{"198.51.100.5", 7}, {"198.51.100.2", 8}, {"198.51.100.5", 9}}, server.service());
    ASSERT_TRUE(again.result);
    // All three hops are served from the table, including the address that occurs twice, and the
    // result keeps the order of the queries.
    EXPECT_EQ(hopsOf(*again.result), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(server.requests, 1) << "every address was known";
    EXPECT_EQ(detective.queryLeft(), 27);
    EXPECT_EQ(detective.errorCode(), FLMapDetective::ErrorCode::Success);

    WebServer once(page(record("203.0.113.1", "10", "20")));
    // Unlike a place already in the table, a record in a fresh reply goes to a single hop, here
    // the first.
    const Lookup twice = locate(detective, {{"203.0.113.1", 1}, {"203.0.113.1", 2}}, once.service());
    EXPECT_EQ(hopsOf(twice.result.value()), std::vector<int>{1}) << "one record, two hops";

    detective.queryRenewal();
    EXPECT_EQ(detective.queryLeft(), FLMapDetective::fullQuota);
    EXPECT_FALSE(detective.renewalDate());
}

TEST(MapDetective, AFailedRequestCostsNothingAndTeachesNothing)
{
    // This record would be accepted from a good page. Failing replies carry it so that a place
    // learned by mistake would show up in the table.
    const QByteArray sound = record("192.0.2.1", "1", "2");
    const FakeProgram uncallable("curl-that-cannot-start", "");
    QFile(uncallable.path()).setPermissions(QFileDevice::ReadOwner);
    struct Case {
        QByteArray reply;
        QString curl;
        FLMapDetective::ErrorCode code;
    };
    // A page that reports the limit is refused even with a sound record in it. A redirect is not
    // followed, and an empty body counts as no answer. The 310,000 spaces make an otherwise good
    // page too long, by curl and by socket alike. A curl that cannot be started has a code of its
    // own, RequestFailed.
    for (const Case& failure : std::vector<Case>{
             {page(sound + "<p>NetGeo_Limit_Exceeded"), "/usr/bin/curl", FLMapDetective::ErrorCode::LimitExceeded},
             {"HTTP/1.1 302 Found\r\nConnection: close\r\n\r\n" + sound, "", FLMapDetective::ErrorCode::Unreachable},
             {"HTTP/1.1 500 Oops\r\nConnection: close\r\n\r\n" + sound, "/usr/bin/curl",
              FLMapDetective::ErrorCode::Unreachable},
             {"HTTP/1.1 200 OK\r\nConnection: close\r\n" + sound, "", FLMapDetective::ErrorCode::Unreachable},
             {"", "", FLMapDetective::ErrorCode::Unreachable},
             {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", "/usr/bin/curl", FLMapDetective::ErrorCode::Unreachable},
             {page(sound), uncallable.path(), FLMapDetective::ErrorCode::RequestFailed},
             {page(sound + QByteArray(310'000, ' ')), "/usr/bin/curl", FLMapDetective::ErrorCode::Unreachable},
             {page(sound + QByteArray(310'000, ' ')), "", FLMapDetective::ErrorCode::Unreachable},
         }) {
        WebServer server(failure.reply);
        // A new detective for every case, so that full quota, absent renewal date and empty table
        // are due to that case alone.
        FLMapDetective detective(failure.curl);
        const Lookup lookup = locate(detective, {{"192.0.2.1", 1}}, server.service());
        EXPECT_EQ(lookup.result, std::nullopt) << failure.reply.toStdString();
        EXPECT_EQ(detective.errorCode(), failure.code) << failure.reply.toStdString();
        EXPECT_EQ(detective.queryLeft(), FLMapDetective::fullQuota);
        EXPECT_FALSE(detective.renewalDate());
        EXPECT_EQ(detective.locations().getRecord(0xC0000201), std::nullopt);
    }

    FLMapDetective detective;
    EXPECT_EQ(locate(detective, {{"192.0.2.1", 1}}, "").result, std::nullopt);
    EXPECT_EQ(detective.errorCode(), FLMapDetective::ErrorCode::NoService) << "nothing is sent without a service";
}

} // namespace
} // namespace fenlock
