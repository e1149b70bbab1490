#pragma once

#include "kit/forms/Layout.h"
#include "kit/forms/Spinner.h"
#include "platform/Text.h"

#include <QDialog>
#include <QPushButton>

namespace fenlock {

/// Shows at start-up for as long as the daemon's port is missing. Rejecting it means Quit.
struct WaitWindow : QDialog {
    FL_WIDGET(Spinner, IBpantherProgressIndicator_);
    FL_WIDGET(QPushButton, IBquit_, text("Quit"));

    WaitWindow();
};

} // namespace fenlock
