/*
 * Holds the widgets of the rule editor as public members, so that the code owning the form fills
 * them in and reads them directly. Their initialisers run in the order of declaration, before the
 * constructor's body, which can therefore use every one of them. The captions go through text()
 * each time a form is made, not once at program start.
 */
#pragma once

#include "kit/controls/FLRoundedTextField.h"
#include "kit/forms/PictureLabel.h"
#include "kit/forms/PopUpButton.h"
#include "kit/forms/RadioGroup.h"
#include "kit/prompts/Dialog.h"

#include <QCheckBox>
#include <QLineEdit>

namespace fenlock {

struct RuleEditorForm : EditorDialog {
    // Tags of the two choices in IBstatus_: Allow is 0 and Deny is 1. The enum is unscoped, so a
    // tag converts to int without a cast.
    enum Status { Allow, Deny };

    FL_WIDGET(QLabel, IBruleNumber_);
    FL_WIDGET(QLineEdit, IBname_);
    FL_WIDGET(RadioGroup, IBstatus_, {{text("Allow", "RulesEditor"), Allow}, {text("Deny", "RulesEditor"), Deny}},
              Qt::Horizontal);
    FL_WIDGET(PictureLabel, IBstatusImage_, "Go 40px", 40);
    FL_WIDGET(PopUpButton, IBmenuSource_);
    FL_WIDGET(QPushButton, IBeditSource_, text("Edit...", "RulesEditor"));
    FL_WIDGET(QPushButton, IBremoveSource_, text("Remove", "RulesEditor"));
    FL_WIDGET(PopUpButton, IBmenuDestination_);
    FL_WIDGET(QPushButton, IBeditDestination_, text("Edit...", "RulesEditor"));
    FL_WIDGET(QPushButton, IBremoveDestination_, text("Remove", "RulesEditor"));
    FL_WIDGET(PopUpButton, IBmenuService_);
    FL_WIDGET(QPushButton, IBeditService_, text("Edit...", "RulesEditor"));
    FL_WIDGET(QPushButton, IBremoveService_, text("Remove", "RulesEditor"));
    // Serves as the caption of the interface row and also carries interfaceMenu_, which a plain
    // QLabel could not.
    FL_WIDGET(FLRoundedTextField, IBinterfaceLabel_, text("Interface:", "RulesEditor"));
    FL_WIDGET(PopUpButton, IBmenuInterface_);
    FL_WIDGET(QPushButton, IBeditInterface_, text("Edit...", "RulesEditor"));
    FL_WIDGET(QPushButton, IBremoveInterface_, text("Remove", "RulesEditor"));
    FL_WIDGET(QCheckBox, IBactive_, text("Active", "RulesEditor"));
    FL_WIDGET(QCheckBox, IBlog_, text("Log", "RulesEditor"));
    FL_WIDGET(QCheckBox, IBstopProcessing_, text("Stop processing", "RulesEditor"));
    FL_WIDGET(PopUpButton, IBexpirationMode_);
    // A member, unlike the captions given to the layout as bare text, so that it can be reached
    // together with its date field.
    FL_WIDGET(QLabel, IBexpirationLabel_, text("Expires on:", "RulesEditor"));
    FL_WIDGET(QLineEdit, IBexpirationDate_);
    FL_WIDGET(QPushButton, IBexpirationButton_, text("Set Date...", "RulesEditor"));
    /// The menu of the interface label.
    QMenu* const interfaceMenu_;

    RuleEditorForm();
};

} // namespace fenlock
