/*
 * Declares the widgets of the cookie and browser-information page, with fixed captions given
 * beside the members, which leaves the arranging to the constructor.
 */
#pragma once

#include "kit/controls/TALCDNumberView.h"
#include "kit/forms/Layout.h"
#include "kit/tables/FLTableView.h"

#include <QCheckBox>
#include <QPushButton>

namespace fenlock {

// The members are public, so code that drives the page can reach each widget directly.
struct SurfForm : QWidget {
    FL_WIDGET(QCheckBox, IBcookiesStop_, text("Refuse the cookies of the servers below", "Filters"));
    FL_WIDGET(QCheckBox, IBcookiesCount_, text("Count the cookies that arrive", "Filters"));
    FL_WIDGET(TALCDNumberView, IBcookiesCounter_);
    FL_WIDGET(QLabel, IBcookiesCountStart_);
    FL_WIDGET(QPushButton, IBresetCounter_, text("Reset…", "Filters"));
    FL_WIDGET(FLTableView, IBarray_);
    // The captions of these three buttons are looked up without the "Filters" argument that the
    // other captions pass.
    FL_WIDGET(QPushButton, IBadd_, text("Add…"));
    FL_WIDGET(QPushButton, IBedit_, text("Edit…"));
    FL_WIDGET(QPushButton, IBremove_, text("Remove"));
    FL_WIDGET(QCheckBox, IBhttpInfo_, text("Hide which browser and system you use", "Filters"));
    FL_WIDGET(QCheckBox, IBhttpReferer_, text("Hide the page that a link was followed from", "Filters"));
    /// Says that the settings, which hold the switches, could not be read.
    FL_WIDGET(QLabel, IBnotRead_);

    SurfForm();
};

} // namespace fenlock
