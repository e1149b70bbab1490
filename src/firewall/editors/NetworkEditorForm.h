/*
 * Declares the widgets of the network editor's part area: a type menu, two address fields with a
 * Resolve button each, and two tables. Name, lock and part navigation come from ObjectEditorForm,
 * whose layOut has to wait until these members exist.
 */
#pragma once

#include "firewall/editors/ObjectEditorForm.h"
#include "kit/forms/PopUpButton.h"
#include "kit/tables/FLTableView.h"

namespace fenlock {

struct NetworkEditorForm : ObjectEditorForm {
    FL_WIDGET(PopUpButton, IBnetworkType_);
    FL_WIDGET(QWidget, IBgroup1_);
    FL_WIDGET(QLabel, IBlabelAddress1_);
    FL_WIDGET(QLineEdit, IBaddress1_);
    FL_WIDGET(QPushButton, IBdnrButton1_, text("Resolve", "RulesEditor"));
    FL_WIDGET(QWidget, IBgroup2_);
    FL_WIDGET(QLabel, IBlabelAddress2_);
    FL_WIDGET(QLineEdit, IBaddress2_);
    FL_WIDGET(QPushButton, IBdnrButton2_, text("Resolve", "RulesEditor"));
    FL_WIDGET(QWidget, IBgroup3_);
    FL_WIDGET(QLabel, IBlabelAddress3_, text("Addresses of this computer:", "RulesEditor"));
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QWidget, IBgroup4_);
    FL_WIDGET(FLTableView, IBarray2_);

    NetworkEditorForm();
};

} // namespace fenlock
