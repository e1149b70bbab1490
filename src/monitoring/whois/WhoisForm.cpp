/*
 * Sets the starting state of the whois pane's widgets and lays them out, a row for the query above
 * the answer.
 */
#include "monitoring/whois/WhoisForm.h"

namespace fenlock {

WhoisForm::WhoisForm()
{
    IBdomainAddress_->setPlaceholderText(text("A host name or an IP address", "Monitoring"));
    IBwhoisButton_->setDefault(true);
    IBworkLabel_->setForegroundRole(QPalette::PlaceholderText);
    Row{IBprogressBar_, IBworkLabel_}.spacing(metrics::tightSpacing).attachTo(IBworkInProgress_, NoMargins);
    QSizePolicy keepsRoom = IBworkInProgress_->sizePolicy();
    // The progress area keeps its place in the row while hidden, so the address field does not
    // change its width when a query starts or ends.
    keepsRoom.setRetainSizeWhenHidden(true);
    IBworkInProgress_->setSizePolicy(keepsRoom);
    IBworkInProgress_->hide();
    accessible(IBwhoisOutput_, text("Whois answer", "Monitoring"));

    Column{
        Row{text("Domain:", "Monitoring"), Grow(IBdomainAddress_), IBwhoisButton_, Width(220, IBworkInProgress_)},
        Grow(IBwhoisOutput_),
    }
        .attachTo(this);
}

} // namespace fenlock
