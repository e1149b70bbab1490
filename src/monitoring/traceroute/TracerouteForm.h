/*
 * Holds the widgets of the traceroute pane as public members, which the constructor arranges and
 * the pane's controller reaches through its form_.
 */
#pragma once

#include "kit/forms/Layout.h"
#include "kit/tables/FLTableView.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace fenlock {

struct TracerouteForm : QWidget {
    FL_WIDGET(QLineEdit, IBtextField_);
    FL_WIDGET(QPushButton, IBGoButton_, text("Trace", "Monitoring"));
    FL_WIDGET(QWidget, IBworkInProgress_);
    FL_WIDGET(QProgressBar, IBprogressBar_);
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QPushButton, IBmapButton_, text("Show on Map", "Monitoring"));

    TracerouteForm();
};

} // namespace fenlock
