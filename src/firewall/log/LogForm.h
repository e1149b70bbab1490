#pragma once

#include "firewall/log/LogViewForm.h"

namespace fenlock {

/// The log pane of the Firewall tab.
struct LogForm : LogViewForm {
    FL_WIDGET(QWidget, IBdisplayBox_);
    FL_WIDGET(QWidget, IBbuttonBox_);
    FL_WIDGET(QPushButton, IBexportButton_, text("Export...", "Firewall"));
    FL_WIDGET(QPushButton, IBclearButton_, text("Clear Log...", "Firewall"));

    LogForm();
};

} // namespace fenlock
