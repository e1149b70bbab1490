#pragma once

#include "kit/forms/PopUpButton.h"
#include "kit/prompts/Dialog.h"
#include "kit/tables/FLTableView.h"

#include <QLineEdit>

namespace fenlock {

/// One text of the data vault, in the clear, and the ports through which it may still be sent.
struct DataEditorForm : EditorDialog {
    FL_WIDGET(QLineEdit, IBlabel_);
    FL_WIDGET(QLineEdit, IBdata_);
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QPushButton, IBadd_, text("Add…"));
    FL_WIDGET(QPushButton, IBedit_, text("Edit…"));
    FL_WIDGET(QPushButton, IBremove_, text("Remove"));

    DataEditorForm();
};

/// One port of those exceptions.
struct PortEditorForm : EditorDialog {
    FL_WIDGET(PopUpButton, IBpopUpButton_);
    FL_WIDGET(QLineEdit, IBport_);

    PortEditorForm();
};

} // namespace fenlock
