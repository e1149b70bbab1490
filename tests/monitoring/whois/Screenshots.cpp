/*
 * Takes two pictures of the whois pane: one with an answer on show, one with the alert for a
 * blocked port. The answer comes from a local test server, entered in the stored server list
 * before the pane opens. The same server's port is then blocked, so that a second click on the
 * button raises the alert.
 */
#include "monitoring/whois/FLWhoisMonitoringController.h"
#include "monitoring/whois/WhoisServers.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

using Screenshots = PaneTest<FLWhoisMonitoringController>;

TEST_F(Screenshots, Whois)
{
    WhoisServers servers;
    // add() takes the reply to serve and returns the server's name with its port after a colon.
    const QString name = servers.add("   Domain Name: EXAMPLE.TEST\r\n"
                                     "   Registrar: Example Registrar, Inc.\r\n"
                                     "   Registrar Abuse Contact Email: abuse@registrar.example\r\n"
                                     "   Registrar Abuse Contact Phone: +1.5555550100\r\n"
                                     "   Name Server: NS1.EXAMPLE.TEST\r\n"
                                     "   Name Server: NS2.EXAMPLE.TEST\r\n"
                                     "   Creation Date: 1995-08-14T04:00:00Z\r\n"
                                     "   Registry Expiry Date: 2027-08-13T04:00:00Z\r\n"
                                     "   DNSSEC: signedDelegation\r\n");
    FLWhoisServerUtility::writeWhoisServerList(context.defaults, {{{0, name}}});
    open();
    type(view(), "IBdomainAddress_", "example.test");
    click(view(), "IBwhoisButton_");
    // The status stays set while a query runs, so the picture waits until it is cleared.
    ASSERT_TRUE(waitUntil([&] { return !pane->whoisStatus(); }));
    screenshot(view(), "whois");

    // Takes the part after the colon as the port, so exactly the server used above is cut off.
    blockOutgoingPort(name.section(':', 1).toUShort());
    const QString title = "The Fenlock Firewall rules settings is currently blocking the Whois service.";
    prompts.leaveOpen(title);
    click(view(), "IBwhoisButton_");
    QDialog& alert = prompts.opened(title);
    screenshot(alert, "whois-port-blocked");
    clickButton(alert, "OK");
}

} // namespace
} // namespace fenlock
