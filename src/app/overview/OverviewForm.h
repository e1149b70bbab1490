/*
 * Declares the widgets of the overview page: links that carry the number of a pane, labels for the
 * states, the pictures of the firewall row and two traffic gauges. The members are created in the
 * order of their declaration, then the constructor in the source file arranges them. Two macros,
 * valid inside this header alone, shorten the rows.
 */
#pragma once

#include "app/overview/OverviewTexts.h"
#include "app/overview/OverviewWidgets.h"
#include "kit/forms/Layout.h"
#include "kit/forms/PictureLabel.h"
#include "panes/Pane.h"

namespace fenlock {

// The pane is given by its bare name and stored as an integer: `Log` becomes int(Pane::Log). The
// controller turns the link's tag back into a Pane when it is clicked, so the value must be that
// of a real pane.
#define FL_LINK(name, title, pane) FL_WIDGET(TAOverviewLinkView, name, title, int(Pane::pane))
#define FL_STATE(name, title) FL_WIDGET(TAOverviewStateView, name, title)

/// The whole state of the protection on one page, each line a link to the pane that changes it.
struct OverviewForm : QWidget {
    // Must stay above the gauges. Members are initialised in the order of their declaration, and
    // both gauges are built from this reference; declared below them, it would not be bound yet.
    const PaneContext& context;

    FL_LINK(IBgeneralLink_, text("Firewall mode"), Rules);
    FL_LINK(IBlogLink_, text("Firewall log"), Log);
    FL_LINK(IBtrojanLink_, text("Trojan horse protection"), Trojans);
    FL_LINK(IBoptionsLink_, text("Detection options"), Options);
    FL_LINK(IBalertLink_, text("Alerts"), Alerts);
    FL_LINK(IBstopListLink_, text("Stop list"), StopList);
    FL_LINK(IBfriendListLink_, text("Trusted group"), TrustedGroup);
    FL_LINK(IBapplicationLink_, text("Application filter"), Applications);
    FL_LINK(IBdataLink_, text("Data vault"), DataVault);
    FL_LINK(IBbannerLink_, text("Banner filter"), Banners);
    FL_LINK(IBcookiesLink_, text("Cookie filter"), Cookies);
    FL_LINK(IBcleaningLink_, text("Cache and history cleaning"), Cleaning);
    FL_LINK(IBsurfLink_, text("Browser information"), Surf);
    FL_LINK(IBtrafficLink_, text("Traffic"), Traffic);
    FL_LINK(IBnetworkLink_, text("Network"), Network);
    FL_LINK(IBwhoisLink_, text("Whois"), Whois);
    FL_LINK(IBtracerouteLink_, text("Traceroute"), Traceroute);

    // Built with the caption marker in place of a pane, so it looks like the other row titles but
    // must not be treated as a link to a pane.
    FL_WIDGET(TAOverviewLinkView, IBcookiesCleaningCaption_, text("Cookie purge"), TAOverviewLinkView::caption);

    FL_STATE(IBfirewallState_, text("Firewall mode"));
    FL_STATE(IBtrojansState_, text("Trojan horse protection"));
    FL_STATE(IBalertState_, text("Alerts"));
    FL_STATE(IBstopListState_, text("Stop list"));
    FL_STATE(IBfriendListState_, text("Trusted group"));
    FL_STATE(IBapplicationState_, text("Application filter"));
    FL_STATE(IBdataState_, text("Data vault"));
    FL_STATE(IBbannerState_, text("Banner filter"));
    FL_STATE(IBcookiesState_, text("Cookie filter"));
    // Belongs to the row of IBsurfLink_ and sums up two switches, unlike the other on-off rows.
    FL_STATE(IBinfoState_, text("Browser information"));
    FL_STATE(IBcleaningState_, text("Cache and history cleaning"));
    FL_STATE(IBcookiesCleaningState_, text("Cookie purge"));
    FL_STATE(IBinstalledVersionState_, text("Installed version"));
    FL_STATE(IBlastCheckState_, text("Last check"));
    FL_STATE(IBlastVersionState_, text("Latest version"));

    FL_WIDGET(PictureLabel, IBfirewallMac_, "mac only", 48);
    // Starts without a picture, because the name depends on the firewall mode and on the
    // controller's animation set.
    FL_WIDGET(PictureLabel, IBfirewallArrow_, QString(), 48);
    FL_WIDGET(PictureLabel, IBfirewallEarth_, networkPictureName(), 48);
    // The two gauges differ just in the direction they are given; the constructor sets both to the
    // slot for all traffic.
    FL_WIDGET(FLGaugeView2, IBgaugeIn_, context, TrafficDirection::In);
    FL_WIDGET(FLGaugeView2, IBgaugeOut_, context, TrafficDirection::Out);
    FL_WIDGET(PictureLabel, IBinLabel_, "in", 16);
    FL_WIDGET(PictureLabel, IBoutLabel_, "out", 16);

    explicit OverviewForm(const PaneContext& context);

    /// The links in the order of their panes.
    std::vector<TAOverviewLinkView*> links() const;
};

#undef FL_LINK
#undef FL_STATE

} // namespace fenlock
