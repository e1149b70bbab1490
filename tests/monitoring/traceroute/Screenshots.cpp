/*
 * Takes pictures of the traceroute pane, its printout, its alerts and its map sheet, with fake
 * tools, name services and location servers in place of the real ones. A test first puts its
 * settings in place, then opens the pane and acts as a user would. Answers to dialogs are
 * registered before the click that raises them, and a picture is taken once the pane or sheet has
 * reached the wanted state. Little else is checked, since behaviour is covered by the pane tests.
 */
#include "monitoring/traceroute/FLTracerouteMonitoringController.h"

#include "RecordedRoute.h"
#include "platform/NameLookup.h"
#include "support/FakeProgram.h"
#include "support/panes/PaneTest.h"
#include "support/web/WebServer.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

using Screenshots = PaneTest<FLTracerouteMonitoringController>;

TEST_F(Screenshots, Traceroute)
{
    // The rows show a silent hop, a single lost probe in hop 3 and an error mark, !H, among the
    // times of hop 5.
    const FakeProgram tool("fake-traceroute",
                           "printf 'traceroute to 203.0.113.80 (203.0.113.80), 30 hops max, 60 byte packets\\n"
                           " 1  router.home.test (192.0.2.1)  0.512 ms  0.430 ms  0.401 ms\\n"
                           " 2  * * *\\n"
                           " 3  edge1.isp.example.net (198.51.100.17)  8.204 ms  7.992 ms *\\n"
                           " 4  core2.isp.example.net (198.51.100.90)  11.730 ms  12.018 ms  11.552 ms\\n"
                           " 5  ix.example.org (203.0.113.5)  19.448 ms  19.901 ms !H  20.310 ms\\n"
                           " 6  www.example.com (203.0.113.80)  21.006 ms  20.877 ms  21.240 ms\\n'");
    context.defaults.setValue("traceroute path", tool.path());
    open();
    type(view(), "IBtextField_", "203.0.113.80");
    click(view(), "IBGoButton_");
    // The status turns false when the trace has ended, so the picture holds the finished table.
    ASSERT_TRUE(waitUntil([&] { return !pane->tracerouteStatus(); }));
    screenshot(view(), "traceroute");

    prompts.printTo(homePath("route.pdf"));
    pane->perform(StandardAction::Print);
    prompts.wait();
    screenshotPages(homePath("route.pdf"), "traceroute-printed");
}

TEST_F(Screenshots, TracerouteDnsBlocked)
{
    // An empty answer together with the blocked network leads to the DNS alert rather than to the
    // one for an unknown host.
    setNameService(NameService{.addresses = [](const QString&) { return std::vector<quint32>{}; }});
    setFirewallMode(FirewallMode::NoNetwork);
    open();
    const QString title = "The Fenlock Firewall rules settings is currently blocking the DNS service.";
    prompts.leaveOpen(title);
    type(view(), "IBtextField_", "www.example.com");
    click(view(), "IBGoButton_");
    QDialog& alert = prompts.opened(title);
    screenshot(alert, "traceroute-dns-blocked");
    clickButton(alert, "OK");
    setNameService(std::nullopt);
}

TEST_F(Screenshots, VisualRoute)
{
    const FakeProgram tool("fake-traceroute", QByteArray("printf '") + recordedRoute + "'");
    const WebServer service(recordedRoutePlaces());
    context.defaults.setValue("traceroute path", tool.path());
    context.defaults.setValue("Geolocation host", service.service());
    open();
    // Starts the trace directly, without typing into the field or clicking the button.
    pane->where("203.0.113.80");
    ASSERT_TRUE(waitUntil([&] { return !pane->tracerouteStatus(); }));
    prompts.leaveOpen("Visual Route");
    click(view(), "IBmapButton_");
    QDialog& sheet = prompts.opened("Visual Route");
    auto& map = find<FLMapView>(sheet, "IBmapView_");
    // The look-up runs in the background. Without this wait the steps below could run on a map
    // that has no places yet.
    ASSERT_TRUE(waitUntil([&] { return !map.locations().empty(); }));
    // The marker is absent until the first step, so the map is stepped by hand rather than left to
    // its animation.
    for (int step = 0; step < 4; ++step)
        map.showIndex();
    screenshot(sheet, "visual-route");
    click(sheet, "IBclose_");

    // A hop that found no place is asked for again, of a service that takes its time.
    const WebServer slow("", false);
    context.defaults.setValue("Geolocation host", slow.service());
    prompts.leaveOpen("Visual Route");
    click(view(), "IBmapButton_");
    // Once the request has reached the server the look-up is surely under way, and as no reply
    // comes the sheet stays in its waiting state.
    ASSERT_TRUE(waitUntil([&] { return !slow.request.isEmpty(); }));
    // The sheet found earlier is used again: closing hides the dialog, and the next click on the
    // map button shows the same one.
    screenshot(sheet, "visual-route-looking");
    click(sheet, "IBclose_");

    context.defaults.setValue("Geolocation host", "");
    prompts.leaveOpen("Visual Route");
    prompts.handle("No location service is set up", [](QDialog& alert) {
        screenshot(alert, "visual-route-no-service");
        alert.accept();
    });
    click(view(), "IBmapButton_");
    prompts.wait();
    click(sheet, "IBclose_");
}

TEST_F(Screenshots, AddressChooser)
{
    setNameService(NameService{.addresses = [](const QString&) {
        return std::vector<quint32>{0xCB007150, 0xCB007151, 0xCB007152};
    }});
    open();
    // Cancelling ends the request before any trace, so this test needs no fake tool.
    prompts.handle("Choose an Address", [](QDialog& sheet) {
        screenshot(sheet, "address-chooser");
        click(sheet, "IBcancel_");
    });
    type(view(), "IBtextField_", "www.example.com");
    click(view(), "IBGoButton_");
    prompts.wait();
}

} // namespace
} // namespace fenlock
