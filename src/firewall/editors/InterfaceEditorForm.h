/*
 * Holds the controls of an interface part; the controller shows or hides IBgroup_, which contains
 * name and unit.
 */
#pragma once

#include "firewall/editors/ObjectEditorForm.h"
#include "kit/forms/PopUpButton.h"

namespace fenlock {

struct InterfaceEditorForm : ObjectEditorForm {
    FL_WIDGET(PopUpButton, IBinterfaceType_);
    FL_WIDGET(QWidget, IBgroup_);
    FL_WIDGET(QLineEdit, IBinterfaceName_);
    FL_WIDGET(QLineEdit, IBinterfaceIndex_);

    InterfaceEditorForm();
};

} // namespace fenlock
