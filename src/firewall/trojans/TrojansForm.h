#pragma once

#include "kit/forms/Layout.h"
#include "kit/forms/RadioGroup.h"
#include "kit/tables/FLTableView.h"

namespace fenlock {

/// The trojan horses that the firewall knows, the ports of the selected one, and the switch of the whole filter.
struct TrojansForm : QWidget {
    enum Filter { On = 0, Off = 1 };

    FL_WIDGET(QWidget, IBfilterBox_);
    FL_WIDGET(RadioGroup, IBmatrix_,
              {{text("Stop the trojans that are switched on below", "Firewall"), On},
               {text("Let all trojans through", "Firewall"), Off}});
    FL_WIDGET(QWidget, IBzoomableView_);
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QWidget, IBportsBox_);
    FL_WIDGET(QLabel, IBTCPports_);
    FL_WIDGET(QLabel, IBUDPports_);
    /// Says that the switches could not be read.
    FL_WIDGET(QLabel, IBnotRead_);

    TrojansForm();
};

} // namespace fenlock
