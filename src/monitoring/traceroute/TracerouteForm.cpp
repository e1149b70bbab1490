/*
 * Lays out the traceroute pane: the host field, button and progress bar in one row, the hop table
 * below it and the map button at the bottom. It connects no signals; the code that uses the form
 * drives the widgets.
 */
#include "monitoring/traceroute/TracerouteForm.h"

namespace fenlock {

TracerouteForm::TracerouteForm()
{
    IBtextField_->setPlaceholderText(text("A host name or an IP address", "Monitoring"));
    IBGoButton_->setDefault(true);
    IBprogressBar_->setRange(0, 30);
    IBprogressBar_->setTextVisible(false);
    accessible(IBprogressBar_, text("Lines received", "Monitoring"));
    Row{IBprogressBar_}.attachTo(IBworkInProgress_, NoMargins);
    // The hidden progress area keeps its room, so the host field does not change width when the
    // bar appears or goes.
    QSizePolicy keepsRoom = IBworkInProgress_->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    IBworkInProgress_->setSizePolicy(keepsRoom);
    IBworkInProgress_->hide();
    IBmapButton_->setEnabled(false);

    Column{
        Row{text("Host:", "Monitoring"), Grow(IBtextField_), IBGoButton_, Width(160, IBworkInProgress_)},
        Grow{accessible(IBarray_, text("Hops", "Monitoring"))},
        Row{Stretch{}, IBmapButton_},
    }
        .attachTo(this);
}

} // namespace fenlock
