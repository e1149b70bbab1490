/*
 * Holds the widgets of the whois pane as open members, so that the controller can connect and
 * drive them directly, while the form itself only arranges them.
 */
#pragma once

#include "kit/controls/NSTextViewWithLinks.h"
#include "kit/forms/Layout.h"
#include "kit/forms/Spinner.h"

#include <QLineEdit>
#include <QPushButton>

namespace fenlock {

struct WhoisForm : QWidget {
    FL_WIDGET(QLineEdit, IBdomainAddress_);
    FL_WIDGET(QPushButton, IBwhoisButton_, text("Whois", "Monitoring"));
    FL_WIDGET(QWidget, IBworkInProgress_);
    FL_WIDGET(Spinner, IBprogressBar_);
    FL_WIDGET(QLabel, IBworkLabel_, text("Asking the whois servers…", "Monitoring"));
    FL_WIDGET(NSTextViewWithLinks, IBwhoisOutput_);

    WhoisForm();
};

} // namespace fenlock
