#pragma once

#include "kit/forms/PopUpButton.h"
#include "kit/prompts/Dialog.h"
#include "protection/antivandal/HostListForm.h"
#include "protection/antivandal/LimitedTextEdit.h"

#include <QLineEdit>

namespace fenlock {

/// One host of either list: its address, how long it stays, and a comment.
struct HostEditorForm : EditorDialog {
    FL_WIDGET(QLineEdit, IBaddress_);
    FL_WIDGET(QPushButton, IBdnrButton_, text("Name", "Antivandal"));
    FL_WIDGET(QLineEdit, IBperiodField_);
    FL_WIDGET(PopUpButton, IBperiodMenu_);
    FL_WIDGET(LimitedTextEdit, IBcomment_, 255);

    explicit HostEditorForm(HostListKind kind);
};

} // namespace fenlock
