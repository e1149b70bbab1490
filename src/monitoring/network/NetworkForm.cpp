/*
 * Lays out the pane: a group of addresses, names and sharing states above, the list of connections
 * below.
 */
#include "monitoring/network/NetworkForm.h"

namespace fenlock {

NetworkForm::NetworkForm()
{
    for (QLabel* value :
         {IBmask_, IBethernet_, IBinterface_, IBmachineName_, IBuserName_, IBwebSharingStatus_, IBfileSharingStatus_}) {
        // Names come from the system and are shown literally: as rich text, a name holding "<b>"
        // would lose those characters.
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    for (QLabel* caption : {IBinterfaceLabel_, IBuserNameLabel_})
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The pop-up has no text of its own, so assistive tools need a name for it.
    accessible(IBpopUpIPAddress_, text("IP Address", "Monitoring"));
    IBpopUpIPAddress_->setMaximumWidth(260);

    // The third column only separates the two halves: the first row sets its width and the others
    // leave it empty.
    const LayoutItem details = Grid{
        {IBaddressLabel_, Grow(IBpopUpIPAddress_), Space(metrics::sectionSpacing), IBcomputerNameLabel_,
         Grow(IBmachineName_)},
        {IBmaskLabel_, IBmask_, {}, IBuserNameLabel_, IBuserName_},
        {IBethernetLabel_, IBethernet_, {}, IBwebSharingLabel_, IBwebSharingStatus_},
        {IBinterfaceLabel_, IBinterface_, {}, IBfileSharingLabel_, IBfileSharingStatus_},
    };
    // A widget of its own holds the group, apart from the list, because the controller hands it to
    // the zoom as one piece.
    Column{Group{QString(), Column{details, Row{IBoutsideAddress_, IBipHistory_, Stretch{}}}}}.attachTo(IBzoomableView_,
                                                                                                        NoMargins);
    Column{IBzoomableView_, Grow{accessible(IBarray_, text("Connections", "Monitoring"))}}.attachTo(this);
}

} // namespace fenlock
