#pragma once

#include "firewall/log/LogViewForm.h"
#include "kit/controls/DVSearchTextField.h"

#include <QMainWindow>

namespace fenlock {

/// What the log window shows below its tool bar.
struct LogWindowForm : LogViewForm {
    LogWindowForm();
};

/// The search field with the label that names what it searches, as the tool bar shows it.
struct LogSearchItem : QWidget {
    FL_WIDGET(DVSearchTextField, IBsearchField_);
    FL_WIDGET(QLabel, IBsearchLabel_);

    LogSearchItem();
};

struct LogWindow : QMainWindow {
    LogWindowForm* const IBform_;

    LogWindow();
};

} // namespace fenlock
