/*
 * Arranges the route dialog: the map on top, the coordinate fields and the default Close button
 * below, and a progress box laid over the map. The constructor only builds and hides; showing the
 * box and filling the fields is left to the code that uses the form.
 */
#include "monitoring/traceroute/MapRouteForm.h"

#include "kit/controls/BackgroundViews.h"

namespace fenlock {

MapRouteForm::MapRouteForm() : Dialog(text("Visual Route", "Monitoring"))
{
    // The box lies over the middle of the map while the hops are looked for.
    IBbox_->setParent(IBmapView_);
    IBbox_->setCenteredHorizontally(true);
    IBbox_->setCenteredVertically(true);
    auto* card = new TAWhiteBackgroundView;
    accessible(IBprogressBar_, text("Looking for the places of the hops", "Monitoring"));
    Row{IBprogressBar_, text("Looking for the places of the hops…", "Monitoring")}.attachTo(card, CardMargins);
    Row{card}.attachTo(IBbox_, NoMargins);
    // The box is a child of the map and not part of the dialog's column, so it takes its size
    // here, once the card is in it.
    IBbox_->adjustSize();
    IBbox_->hide();

    // Plain text stops Qt from reading a value as markup, and the minimum width keeps a short
    // value from narrowing its field.
    for (QLabel* field : {IBlongitude_, IBlatitude_}) {
        field->setTextFormat(Qt::PlainText);
        field->setMinimumWidth(96);
    }
    IBclose_->setDefault(true);
    Column{
        IBmapView_,
        Row{text("Longitude:", "Monitoring"), IBlongitude_, Space{metrics::sectionSpacing},
            text("Latitude:", "Monitoring"), IBlatitude_, Stretch{}, IBclose_},
    }
        .attachTo(this);
}

} // namespace fenlock
