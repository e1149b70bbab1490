#pragma once

#include "firewall/editors/ObjectEditorForm.h"
#include "kit/forms/PopUpButton.h"
#include "kit/forms/RadioGroup.h"
#include "model/records/Warehouse.h"

#include <QCheckBox>

namespace fenlock {

struct ServiceEditorForm : ObjectEditorForm {
    enum Mode { Any, Single, Interval };

    FL_WIDGET(PopUpButton, IBprotocol_);
    FL_WIDGET(QWidget, IBportGroup_);
    FL_WIDGET(RadioGroup, IBtype_,
              {{text("Any port", "RulesEditor"), Any},
               {text("Specified port", "RulesEditor"), Single},
               {text("Interval", "RulesEditor"), Interval}});
    FL_WIDGET(QWidget, IBgroup1_);
    FL_WIDGET(QLabel, IBlabel1_);
    FL_WIDGET(QLineEdit, IBfirst_);
    FL_WIDGET(QWidget, IBgroup2_);
    FL_WIDGET(QCheckBox, IBcode_, text("Code:", "RulesEditor"));
    FL_WIDGET(QLabel, IBlabel2_);
    FL_WIDGET(QLineEdit, IBsecond_);
    FL_WIDGET(PopUpButton, IBport_);
    FL_WIDGET(QCheckBox, IBbroadcast_, text("Broadcast", "RulesEditor"));

    ServiceEditorForm();
};

} // namespace fenlock
