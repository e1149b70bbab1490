/*
 * Declares the widgets of the service editor: two tables, each with a button to add and one to
 * remove, which the constructor lays out.
 */
#pragma once

#include "kit/prompts/Dialog.h"
#include "kit/tables/FLTableView.h"

namespace fenlock {

struct GaugeEditorForm : EditorDialog {
    FL_WIDGET(FLTableView, IBnameArray_);
    FL_WIDGET(QPushButton, IBnameAdd_, text("Add"));
    FL_WIDGET(QPushButton, IBnameDelete_, text("Remove"));
    FL_WIDGET(FLTableView, IBportArray_);
    FL_WIDGET(QPushButton, IBportAdd_, text("Add"));
    FL_WIDGET(QPushButton, IBportDelete_, text("Remove"));

    GaugeEditorForm();
};

} // namespace fenlock
