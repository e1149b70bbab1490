/*
 * Declares the widgets of the application filter pane: the filter choice, the table with its two
 * buttons, and the choices for other programs. They are public, so that code outside the form can
 * fill and connect them.
 */
#pragma once

#include "kit/forms/Layout.h"
#include "kit/forms/PopUpButton.h"
#include "kit/forms/RadioGroup.h"
#include "kit/tables/FLTableView.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace fenlock {

struct ApplicationListForm : QWidget {
    // On is 0, so a bool cannot be cast to a tag: true would select FilteringOff.
    enum FilteringTag { FilteringOn = 0, FilteringOff = 1 };

    FL_WIDGET(RadioGroup, IBmatrix_,
              {{text("Filter the applications below", "Antivandal"), FilteringOn},
               {text("Let every application connect", "Antivandal"), FilteringOff}});
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QPushButton, IBadd_, text("Add…"));
    FL_WIDGET(QPushButton, IBdelete_, text("Remove"));
    FL_WIDGET(QCheckBox, IBsystemBehavior_, text("Let system programs connect", "Antivandal"));
    FL_WIDGET(QCheckBox, IBclassicBehavior_, text("Let programs of the compatibility layer connect", "Antivandal"));
    // Starts without entries; the constructor adds three, with the tags 0 to 2.
    FL_WIDGET(PopUpButton, IBdefaultBehavior_);
    /// Says that the list, which holds the choices below it too, could not be read.
    FL_WIDGET(QLabel, IBnotRead_);

    ApplicationListForm();
};

} // namespace fenlock
