/*
 * Takes pictures of the network pane, once as it opens and once with the keyboard focus on a
 * caption, and of the two alerts that can answer a click on the outside address button. The pane
 * is given a made-up interface, so its address details are the same on whichever computer the
 * pictures are taken.
 */
#include "monitoring/network/FLNetworkMonitoringController.h"

#include "support/panes/PaneTest.h"
#include "support/widgets/Screenshot.h"

namespace fenlock {
namespace {

using namespace test;

using Screenshots = PaneTest<FLNetworkMonitoringController>;

TEST_F(Screenshots, Network)
{
    open();
    context.interfaces = FLNetworkInterfaceManager([] {
        return std::vector<InterfaceAddress>{{.name = "enp0s3",
                                              .address = 0xC0000217,
                                              .netmask = 0xFFFFFF00,
                                              .ethernetAddress = QByteArray::fromHex("5254001a2b3c")}};
    });
    context.interfaces.update();
    emit context.networkInterfaceChanged();
    // Called directly, so that the picture need not wait for a tick of the timer.
    pane->connectionTimer();
    screenshot(view(), "network");

    // A caption that the keyboard reached shows the focus ring of every other control.
    QWidget& caption = find(view(), "IBaddressLabel_");
    // The limit of ten presses keeps the loop finite if the caption cannot be reached; the
    // assertion then reports it.
    for (int presses = 0; presses < 10 && !caption.hasFocus(); ++presses)
        press(view(), "Tab");
    ASSERT_TRUE(caption.hasFocus());
    caption.window()->setAttribute(Qt::WA_KeyboardFocusChange); // What a Tab key from the window system sets.
    screenshot(view(), "network-focused-caption");
}

TEST_F(Screenshots, OutsideAddressAlerts)
{
    open();
    // The alert must be announced with leaveOpen() before the click that raises it, and it is
    // closed with OK so that the next click reaches the pane.
    const auto shoot = [this](const QString& title, const QString& name) {
        prompts.leaveOpen(title);
        click(view(), "IBoutsideAddress_");
        QDialog& alert = prompts.opened(title);
        screenshot(alert, name);
        clickButton(alert, "OK");
    };
    shoot("No address echo service is set up", "outside-address-no-service");
    // With a host set, the first alert no longer applies, and the blocked port 8080 leads to the
    // second.
    context.defaults.setValue("Address echo host", "127.0.0.1:8080");
    blockOutgoingPort(8080);
    shoot("The Fenlock Firewall rules settings is currently blocking the HTTP service.",
          "outside-address-port-blocked");
}

} // namespace
} // namespace fenlock
