/*
 * Arranges the widgets from top to bottom: the notice, the filter's box, and a zoomable part in
 * which the table takes the spare height above the ports.
 */
#include "firewall/trojans/TrojansForm.h"

#include "kit/look/Metrics.h"

namespace fenlock {

TrojansForm::TrojansForm()
{
    IBmatrix_->setAccessibleName(text("Trojan filter", "Firewall"));
    IBarray_->setAccessibleName(text("Trojans", "Firewall"));
    IBarray_->setDrawingRowsAlternated(true);
    // Plain text keeps the labels from interpreting their contents as markup, and word wrap lets a
    // long list of ports continue on further lines.
    for (QLabel* ports : {IBTCPports_, IBUDPports_}) {
        ports->setTextFormat(Qt::PlainText);
        ports->setTextInteractionFlags(Qt::TextSelectableByMouse);
        ports->setWordWrap(true);
    }
    Column{Group{text("Trojan filter", "Firewall"), IBmatrix_}}.attachTo(IBfilterBox_, NoMargins);
    Form{Field{text("TCP ports:", "Firewall"), IBTCPports_}, Field{text("UDP ports:", "Firewall"), IBUDPports_}}
        .attachTo(IBportsBox_, NoMargins);
    Column{Grow{IBarray_}, IBportsBox_}.attachTo(IBzoomableView_, NoMargins);
    // The filter's box starts with its heading, which would stand close under the line.
    IBnotRead_->setContentsMargins(0, 0, 0, metrics::spacing);
    Column{IBnotRead_, IBfilterBox_, Grow{IBzoomableView_}}.attachTo(this);
}

} // namespace fenlock
