/*
 * Holds the widgets of the route dialog as public members, so that the code that owns the dialog
 * can reach them directly.
 */
#pragma once

#include "kit/controls/TACenteredBox.h"
#include "kit/forms/Spinner.h"
#include "kit/prompts/Dialog.h"
#include "monitoring/traceroute/FLMapView.h"

#include <QLabel>

namespace fenlock {

struct MapRouteForm : Dialog {
    FL_WIDGET(FLMapView, IBmapView_);
    FL_WIDGET(TACenteredBox, IBbox_);
    FL_WIDGET(Spinner, IBprogressBar_, 24);
    FL_WIDGET(QLabel, IBlongitude_);
    FL_WIDGET(QLabel, IBlatitude_);
    FL_WIDGET(QPushButton, IBclose_, text("Close"));

    MapRouteForm();
};

} // namespace fenlock
