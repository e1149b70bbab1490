#pragma once

#include "kit/forms/PictureLabel.h"
#include "kit/forms/PopUpButton.h"
#include "kit/forms/RadioGroup.h"
#include "kit/prompts/Dialog.h"

#include <QCheckBox>
#include <QLineEdit>

namespace fenlock {

struct RuleEditorForm : EditorDialog {
    enum Status { Allow, Deny };

    FL_WIDGET(QLabel, IBruleNumber_);
    FL_WIDGET(QLineEdit, IBname_);
    FL_WIDGET(RadioGroup, IBstatus_, {{text("Allow", "RulesEditor"), Allow}, {text("Deny", "RulesEditor"), Deny}},
              Qt::Horizontal);
    FL_WIDGET(PictureLabel, IBstatusImage_, "Go 40px", 40);
    FL_WIDGET(PopUpButton, IBmenuSource_);
    FL_WIDGET(PopUpButton, IBmenuDestination_);
    FL_WIDGET(PopUpButton, IBmenuService_);
    FL_WIDGET(PopUpButton, IBmenuInterface_);
    FL_WIDGET(QCheckBox, IBactive_, text("Active", "RulesEditor"));
    FL_WIDGET(QCheckBox, IBlog_, text("Log", "RulesEditor"));
    FL_WIDGET(QCheckBox, IBstopProcessing_, text("Stop processing", "RulesEditor"));

    RuleEditorForm();
};

} // namespace fenlock
