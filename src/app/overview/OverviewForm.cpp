/*
 * Arranges the overview page in two columns of groups, pairing a link with the state that belongs
 * to it. The constructor sets the fixed sizes, the accessible names and the texts that hold until
 * the first refresh. The controller then fills the state labels and connects what links() returns.
 */
#include "app/overview/OverviewForm.h"

namespace fenlock {

OverviewForm::OverviewForm(const PaneContext& context) : context(context)
{
    // Three times as wide as the computer's picture. The fixed size holds the space while the
    // arrow has no picture, so the row does not shift when the mode becomes known.
    IBfirewallArrow_->setFixedSize(3 * IBfirewallMac_->width(), IBfirewallMac_->height());
    IBfirewallMac_->setAccessibleName(text("This computer"));
    IBfirewallArrow_->setAccessibleName(text("What the firewall lets through"));
    IBfirewallEarth_->setAccessibleName(text("The network"));
    for (FLGaugeView* gauge : {static_cast<FLGaugeView*>(IBgaugeIn_), static_cast<FLGaugeView*>(IBgaugeOut_)})
        gauge->setTrafficIndex(allTrafficSlot);
    // Stands until the controller finds the date of a check; it does not overwrite this text when
    // there is none.
    IBlastCheckState_->setText(text("Never"));
    IBinLabel_->setAccessibleName(text("Incoming traffic"));
    IBoutLabel_->setAccessibleName(text("Outgoing traffic"));
    // Each direction's picture stands beside the level, above which it shows.
    for (PictureLabel* label : {IBinLabel_, IBoutLabel_})
        label->setFixedHeight(IBgaugeIn_->sizeHint().height() - FLGaugeView2::textRoom);

    // The empty cell beside the log link is intended: the log has no state to show. The detection
    // options further down are laid out in the same way.
    const LayoutItem firewall = Column{
        Row{Stretch{}, IBfirewallMac_, IBfirewallArrow_, IBfirewallEarth_, Stretch{}},
        Grid{{IBgeneralLink_, Grow{IBfirewallState_}}, {IBtrojanLink_, IBtrojansState_}, {IBlogLink_, {}}},
    };
    const LayoutItem monitoring = Column{
        Row{Column{IBinLabel_, Stretch{}}, IBgaugeIn_, Stretch{}, Column{IBoutLabel_, Stretch{}}, IBgaugeOut_,
            Stretch{}},
        Row{IBtrafficLink_, IBnetworkLink_, IBwhoisLink_, IBtracerouteLink_, Stretch{}},
    };
    const LayoutItem updates = Grid{
        {text("Installed version:"), Grow{IBinstalledVersionState_}},
        {text("Latest version:"), IBlastVersionState_},
        {text("Last check:"), IBlastCheckState_},
    };
    const LayoutItem antivandal = Grid{
        {IBalertLink_, Grow{IBalertState_}},
        {IBstopListLink_, IBstopListState_},
        {IBfriendListLink_, IBfriendListState_},
        {IBapplicationLink_, IBapplicationState_},
        {IBoptionsLink_, {}},
    };
    // Two rows pair differently named members: the browser information link stands beside
    // IBinfoState_, and the cookie purge row begins with a caption instead of a link.
    const LayoutItem filters = Grid{
        {IBdataLink_, Grow{IBdataState_}},   {IBbannerLink_, IBbannerState_},
        {IBcookiesLink_, IBcookiesState_},   {IBsurfLink_, IBinfoState_},
        {IBcleaningLink_, IBcleaningState_}, {IBcookiesCleaningCaption_, IBcookiesCleaningState_},
    };
    Row{
        Grow{Column{Group{text("Firewall"), firewall}, Group{text("Monitoring"), monitoring},
                    Group{text("Updates"), updates}, Stretch{}}},
        Grow{Column{Group{text("Antivandal"), antivandal}, Group{text("Filters"), filters}, Stretch{}}},
    }
        .attachTo(this);
}

// A new link must be added here too, or it will appear on the page without reacting to a click.
// IBcookiesCleaningCaption_ has the same type but is left out, since it names no pane.
std::vector<TAOverviewLinkView*> OverviewForm::links() const
{
    return {IBgeneralLink_,    IBlogLink_,         IBtrojanLink_,  IBoptionsLink_, IBalertLink_,     IBstopListLink_,
            IBfriendListLink_, IBapplicationLink_, IBdataLink_,    IBbannerLink_,  IBcookiesLink_,   IBcleaningLink_,
            IBsurfLink_,       IBtrafficLink_,     IBnetworkLink_, IBwhoisLink_,   IBtracerouteLink_};
}

} // namespace fenlock
