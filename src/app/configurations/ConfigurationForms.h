/*
 * Declares the widgets of the configuration dialog and of its name sheet, as public members that
 * FLConfigurationController reads, fills and connects directly. The forms hold no list and decide
 * nothing.
 */
#pragma once

#include "kit/prompts/Dialog.h"
#include "kit/tables/FLTableView.h"

#include <QLabel>
#include <QLineEdit>

namespace fenlock {

struct ConfigurationForm : Dialog {
    FL_WIDGET(QLabel, IBname_);
    FL_WIDGET(FLTableView, IBarray_);
    FL_WIDGET(QPushButton, IBduplicate_, text("Duplicate…", "Configuration"));
    FL_WIDGET(QPushButton, IBrename_, text("Rename…", "Configuration"));
    FL_WIDGET(QPushButton, IBremove_, text("Remove…", "Configuration"));
    FL_WIDGET(QPushButton, IBdone_, text("Done", "Configuration"));
    FL_WIDGET(QPushButton, IBselect_, text("Make Active", "Configuration"));

    ConfigurationForm();
};

/// Asks for the name of a copy, or for a new name.
struct ConfigurationNameForm : EditorDialog {
    // Receives the question with the configuration's name in it, written by openNameSheet at each
    // opening.
    FL_WIDGET(QLabel, IBlabel_);
    FL_WIDGET(QLineEdit, IBname_);

    explicit ConfigurationNameForm(const QString& title);
};

} // namespace fenlock
