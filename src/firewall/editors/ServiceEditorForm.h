/*
 * Declares the widgets of the service editor's part area: the protocol menu, the port mode
 * buttons, two number fields and a menu of known ports. The number fields sit in panels of their
 * own, so each can be shown or hidden together with its label.
 */
#pragma once

#include "firewall/editors/ObjectEditorForm.h"
#include "kit/forms/PopUpButton.h"
#include "kit/forms/RadioGroup.h"
#include "model/records/Warehouse.h"

#include <QCheckBox>

namespace fenlock {

struct ServiceEditorForm : ObjectEditorForm {
    // These values are the tags of the buttons in IBmatrix_; lookups such as cellWithTag(Interval)
    // rely on them.
    enum Mode { Any, Single, Interval };

    FL_WIDGET(PopUpButton, IBprotocol_);
    FL_WIDGET(QWidget, IBgroup_);
    FL_WIDGET(RadioGroup, IBmatrix_,
              {{text("Any port", "RulesEditor"), Any},
               {text("Specified port", "RulesEditor"), Single},
               {text("Interval", "RulesEditor"), Interval}});
    FL_WIDGET(QWidget, IBgroup1_);
    FL_WIDGET(QLabel, IBlabelPort1_);
    FL_WIDGET(QLineEdit, IBport1_);
    FL_WIDGET(QWidget, IBgroup2_);
    FL_WIDGET(QCheckBox, IBcode_, text("Code:", "RulesEditor"));
    FL_WIDGET(QLabel, IBlabelPort2_);
    FL_WIDGET(QLineEdit, IBport2_);
    FL_WIDGET(PopUpButton, IBportNumber_);
    FL_WIDGET(QCheckBox, IBbroadcast_, text("Broadcast", "RulesEditor"));

    ServiceEditorForm();
};

} // namespace fenlock
