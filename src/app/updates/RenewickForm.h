/*
 * Declares the update pane's widgets as public members, which its controller fills directly; "--"
 * and "Never" stand until there is something to show.
 */
#pragma once

#include "kit/forms/Layout.h"

#include <QLabel>
#include <QPushButton>

namespace fenlock {

struct RenewickForm : QWidget {
    FL_WIDGET(QLabel, IBapplicationVersion_);
    FL_WIDGET(QLabel, IBapplicationLastCheck_, "--");
    FL_WIDGET(QLabel, IBservicesVersion_, "--");
    FL_WIDGET(QLabel, IBservicesLastCheck_, "--");
    FL_WIDGET(QLabel, IBlastCheck_, text("Never"));
    FL_WIDGET(QPushButton, IBcheckNowButton_, text("Check Now"));

    RenewickForm();
};

} // namespace fenlock
