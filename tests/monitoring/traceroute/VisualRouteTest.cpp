/*
 * Follows a traced route from the hop list to the map: which hops are asked for, where coordinates
 * are drawn, and what the map sheet shows while it plays, is dragged over, fails or is closed. The
 * pane tests share a fixture with the recorded trace and a local server that answers with its
 * places. The pane's detective keeps the places it has learned and a quota of queries, and both
 * outlive the closing of the sheet. The order of steps within a test therefore matters to the
 * number of requests and the quota it expects.
 */
#include "monitoring/traceroute/FLTracerouteMonitoringController.h"
#include "monitoring/traceroute/MapProjection.h"

#include "RecordedRoute.h"
#include "support/FakeProgram.h"
#include "support/panes/PaneTest.h"
#include "support/web/WebServer.h"
#include "support/widgets/Pointer.h"

namespace fenlock {
namespace {

using namespace test;

TEST(MapProjection, IsLinearInBothDirections)
{
    const QSizeF size(400, 200);
    // x is (longitude + 180) / 360 of the width and y is (90 - latitude) / 180 of the height, so
    // north is up. Longitude 200 gives 380 / 360 * 400 = 422.2222: a point beyond the edge is
    // neither wrapped nor clamped.
    for (const auto& [longitude, latitude, point] : std::vector<std::tuple<float, float, QPointF>>{
             {0, 0, {200, 100}},
             {180, 90, {400, 0}},
             {-180, -90, {0, 200}},
             {-90, -45, {100, 150}},
             {200, 0, {422.2222, 100}},
         }) {
        const QPointF drawn = mapPoint(longitude, latitude, size);
        EXPECT_NEAR(drawn.x(), point.x(), 0.001) << longitude;
        EXPECT_NEAR(drawn.y(), point.y(), 0.001) << latitude;
    }
    // The inverse: (300, 50) is three quarters across and one quarter down, which is 90 east and
    // 45 north.
    EXPECT_EQ(mapCoordinates({200, 100}, size), QPointF(0, 0));
    EXPECT_EQ(mapCoordinates({300, 50}, size), QPointF(90, 45));
}

TEST(VisualRoute, AsksOnlyForTheHopsThatTheServiceCanPlace)
{
    const std::vector<TracerouteHop> hops{
        {.ipAddress = "192.168.1.1"}, {.ipAddress = "10.1.2.3"}, {.ipAddress = "172.16.0.1"},
        {.probingSuccess = "ooo"},    {.ipAddress = "(bad)"},    {.ipAddress = "198.51.100.9"},
    };
    const std::vector<QueryEntry> queries = FLMapRouteController::queryList(hops);
    ASSERT_EQ(queries.size(), 2U);
    EXPECT_EQ(queries[0].address, "172.16.0.1");
    // Hops count from 1 over the whole route, including those left out, so the third entry is hop
    // 3.
    EXPECT_EQ(queries[0].hop, 3);
    EXPECT_EQ(queries[1].address, "198.51.100.9");
    EXPECT_EQ(queries[1].hop, 6) << "a hop keeps its place in the route";

    // 0xC6336403 is 198.51.100.3. Coordinates are rounded to two decimals, so 48.857 reads 48.86,
    // and the state that is not known keeps its label with nothing behind it.
    EXPECT_EQ(FLMapView::toolTipText({.location = {.address = 0xC6336403,
                                                   .longitude = 2.351F,
                                                   .latitude = 48.857F,
                                                   .city = "PARIS",
                                                   .country = "FR"}}),
              "IP address: 198.51.100.3\nCity: PARIS\nState: \nCountry: FR\nLongitude: 2.35\nLatitude: 48.86");
}

// A pane whose tool prints the recorded route and whose location service is a local server. The
// constructor writes both settings before a test calls open(). The server is a member with an
// initializer, so it already exists when its host and port are read there.
class VisualRoutePane : public PaneTest<FLTracerouteMonitoringController> {
protected:
    VisualRoutePane() : tool_("fake-traceroute", QByteArray("printf '") + recordedRoute + "'")
    {
        context.defaults.setValue("traceroute path", tool_.path());
        context.defaults.setValue("Geolocation host", service.service());
    }

    void trace()
    {
        type(view(), "IBtextField_", "203.0.113.80");
        click(view(), "IBGoButton_");
        ASSERT_TRUE(waitUntil([&] { return !pane->tracerouteStatus(); }));
    }

    /// Opens the map, and waits until the look-up has ended.
    QDialog& showOnMap()
    {
        prompts.leaveOpen("Visual Route");
        click(view(), "IBmapButton_");
        QDialog& sheet = prompts.opened("Visual Route");
        // The box is visible while a look-up runs, so its disappearance marks the end, whether
        // places were found or not.
        EXPECT_TRUE(waitUntil([&] { return !find(sheet, "IBbox_").isVisible(); }));
        return sheet;
    }

    std::vector<int> hopsOnTheMap(const QDialog& sheet)
    {
        std::vector<int> hops;
        for (const LocationEntry& entry : find<FLMapView>(sheet, "IBmapView_").locations())
            hops.push_back(entry.hop);
        return hops;
    }

    WebServer service{recordedRoutePlaces()};

private:
    FakeProgram tool_;
};

TEST_F(VisualRoutePane, PlaysTheRouteAndFollowsThePointer)
{
    open();
    EXPECT_FALSE(find(view(), "IBmapButton_").isEnabled()) << "nothing was traced yet";
    trace();
    ASSERT_TRUE(find(view(), "IBmapButton_").isEnabled());

    QDialog& sheet = showOnMap();
    auto& map = find<FLMapView>(sheet, "IBmapView_");
    // Hops 1 and 2 are private and hop 5 is silent, so these are never asked for. Hop 10 is asked
    // for but gets no place.
    EXPECT_EQ(hopsOnTheMap(sheet), (std::vector<int>{3, 4, 6, 7, 8, 9}));
    EXPECT_TRUE(service.request.contains("target=198.51.100.3,198.51.100.4,198.51.100.6,192.0.2.7,192.0.2.8,"
                                         "203.0.113.9,203.0.113.80&"))
        << service.request.toStdString();
    // One request with up to ten addresses costs one query, so these seven take the quota from 30
    // to 29.
    EXPECT_EQ(pane->mapRouteController().detective().queryLeft(), 29);
    EXPECT_TRUE(map.isAnimating());
    EXPECT_FALSE(map.showsNumber()) << "the marker shows at the first step";
    EXPECT_EQ(textOf(sheet, "IBlongitude_"), "N/A");

    // The loop steps at least once, so even index 0 is reached by a step. The last entry shows
    // that the marker starts over after index 5.
    for (const auto& [index, longitude, latitude] : std::vector<std::tuple<int, QString, QString>>{
             {0, "2.35°", "48.86°"}, {1, "8.68°", "50.11°"}, {5, "151.21°", "-33.87°"}, {0, "2.35°", "48.86°"}}) {
        do
            map.showIndex();
        while (map.markedIndex() != index);
        EXPECT_TRUE(map.showsNumber());
        EXPECT_EQ(textOf(sheet, "IBlongitude_"), longitude);
        EXPECT_EQ(textOf(sheet, "IBlatitude_"), latitude);
    }

    const QSizeF size = map.size();
    // The middle of the map is longitude 0, latitude 0. From the press on, the fields show the
    // pointer's place instead of the marker's.
    pressAt(map, {size.width() / 2, size.height() / 2});
    EXPECT_EQ(textOf(sheet, "IBlongitude_"), "0.00°");
    EXPECT_EQ(textOf(sheet, "IBlatitude_"), "0.00°");
    map.showIndex();
    EXPECT_EQ(textOf(sheet, "IBlatitude_"), "0.00°") << "while the pointer is followed, the marker waits";
    dragTo(map, {size.width() * 0.75, size.height() * 0.25});
    EXPECT_EQ(textOf(sheet, "IBlongitude_"), "90.00°");
    EXPECT_EQ(textOf(sheet, "IBlatitude_"), "45.00°");
    // Outside the map there are no coordinates to show. The drag is not over, though: moving back
    // in brings them back.
    dragTo(map, {-20, size.height() / 2});
    EXPECT_EQ(textOf(sheet, "IBlongitude_"), "N/A");
    dragTo(map, {size.width() / 4, size.height() / 2});
    EXPECT_EQ(textOf(sheet, "IBlongitude_"), "-90.00°");
    releaseAt(map, {size.width() / 4, size.height() / 2});
    // Letting go ends the reading even though the pointer is still over the map.
    EXPECT_EQ(textOf(sheet, "IBlongitude_"), "N/A");

    click(sheet, "IBclose_");
    EXPECT_FALSE(sheet.isVisible());
    // Closing empties the map and stops its animation, while the detective keeps the places for
    // the next opening.
    EXPECT_TRUE(map.locations().empty());
    EXPECT_FALSE(map.isAnimating());

    // Shown again, the route needs the service only for the hop that found no place.
    QDialog& again = showOnMap();
    EXPECT_EQ(hopsOnTheMap(again), (std::vector<int>{3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(service.requests, 2);
    // The server gathers the text of all its requests, so the last GET is where the second one
    // begins.
    EXPECT_TRUE(service.request.sliced(service.request.lastIndexOf("GET "))
                    .startsWith("GET /perl/netgeo.cgi?target=203.0.113.80&"));
    // A single address costs as much as ten do: one query, from 29 to 28.
    EXPECT_EQ(pane->mapRouteController().detective().queryLeft(), 28);
    click(again, "IBclose_");
}

TEST_F(VisualRoutePane, TellsWhyThereIsNoMap)
{
    open();
    trace();

    context.defaults.setValue("Geolocation host", "");
    prompts.answer("No location service is set up");
    QDialog& sheet = showOnMap();
    prompts.wait();
    // Nothing failed: the alert says where the setting is made.
    EXPECT_EQ(prompts.lastAlert().style, Alert::Informational);
    EXPECT_THAT(prompts.lastAlert().message.toStdString(),
                testing::HasSubstr("“Geolocation host”, with a host or host:port, to " +
                                   homePath(".config/fenlock/com.tolvane.Fenlock.plist").toStdString() +
                                   " and start Fenlock Q3 again"));
    EXPECT_EQ(service.requests, 0) << "nothing is asked without a service";
    EXPECT_TRUE(hopsOnTheMap(sheet).empty());
    EXPECT_TRUE(sheet.isVisible()) << "the empty map stays";
    click(sheet, "IBclose_");

    // A manager that lists no interfaces replaces the fixture's own, and update() makes it read
    // that empty list before the map button is tried.
    context.interfaces = FLNetworkInterfaceManager([] { return std::vector<InterfaceAddress>{}; });
    context.interfaces.update();
    prompts.answer("No network connection");
    click(view(), "IBmapButton_");
    prompts.wait();
    EXPECT_EQ(prompts.takeBeeps(), 1);
}

TEST_F(VisualRoutePane, ARequestThatCannotStartSaysThatItWasNotDone)
{
    const FakeProgram uncallable("curl-that-cannot-start", "");
    // The file exists but may not be executed, so the process cannot start. That differs from a
    // curl that is absent, where the socket takes over.
    QFile(uncallable.path()).setPermissions(QFileDevice::ReadOwner);
    // A controller of its own is needed here, because its curl is chosen on construction.
    FLMapRouteController map(context.defaults, context.interfaces, uncallable.path());
    open();
    prompts.leaveOpen("Visual Route");
    prompts.answer("Request failed");
    map.showMapRouteSheetForWindow(&view(), {{.ipAddress = "198.51.100.9"}});
    prompts.wait();
    EXPECT_EQ(prompts.lastAlert().message, "The request could not be done due to an internal error.");
    EXPECT_EQ(service.requests, 0);
    click(prompts.opened("Visual Route"), "IBclose_");
}

TEST_F(VisualRoutePane, ClosingForgetsTheLookUpThatRuns)
{
    const WebServer silent("", false);
    context.defaults.setValue("Geolocation host", silent.service());
    open();
    trace();
    prompts.leaveOpen("Visual Route");
    click(view(), "IBmapButton_");
    QDialog& sheet = prompts.opened("Visual Route");
    // Closing must hit a look-up that is truly running, so the test waits until the request has
    // arrived at the server.
    ASSERT_TRUE(waitUntil([&] { return !silent.request.isEmpty(); }));
    EXPECT_TRUE(find(sheet, "IBbox_").isVisible());
    EXPECT_TRUE(find<Spinner>(sheet, "IBprogressBar_").isAnimating()) << "the look-up blocks nothing";

    // The capture has to start before the sheet is closed, as ending the process is what could log
    // the warning.
    const LogCapture log;
    click(sheet, "IBclose_");
    EXPECT_FALSE(find<Spinner>(sheet, "IBprogressBar_").isAnimating());
    EXPECT_FALSE(pane->mapRouteController().detective().isRunning());
    // A look-up that was broken off costs nothing.
    EXPECT_EQ(pane->mapRouteController().detective().queryLeft(), FLMapDetective::fullQuota);
    // Objects marked for later deletion are destroyed now. Qt warns when a QProcess is destroyed
    // while it still runs, so without this line the check on the log would come too early.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(log.contains("Destroyed while process")) << "the look-up's curl is ended, not left running";
}

TEST_F(VisualRoutePane, KeepsUnderTheServicesLimit)
{
    open();
    trace();
    std::vector<QueryEntry> many;
    for (int hop = 1; hop <= 271; ++hop)
        many.push_back({.address = QString("203.0.%1.%2").arg(hop / 200).arg(hop % 200 + 1), .hop = hop});
    FLMapDetective& detective = pane->mapRouteController().detective();
    bool answered = false;
    detective.findLocationsFromIPs(many, service.service(), [&](auto) { answered = true; });
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    ASSERT_EQ(detective.queryLeft(), 2);

    // The route would cost one query and two are left, yet the pane already refuses: it stops
    // short of using up the quota.
    prompts.answer("The number of requests for the time period has been exceeded.");
    click(view(), "IBmapButton_");
    prompts.wait();
    EXPECT_EQ(service.requests, 1) << "no sheet, no request";

    // Renewal restores the full quota, after which the same route is shown as usual.
    detective.queryRenewal();
    QDialog& sheet = showOnMap();
    EXPECT_EQ(hopsOnTheMap(sheet).size(), 6U);
    click(sheet, "IBclose_");
}

} // namespace
} // namespace fenlock
