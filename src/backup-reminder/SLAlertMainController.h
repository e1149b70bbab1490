#pragma once

#include "kit/prompts/AlertDialog.h"

namespace fenlock {

/// Reminds the user of the last backup's date. OK opens the backup application; Cancel, like closing the window,
/// asks to be reminded again in a day.
class SLAlertMainController {
public:
    SLAlertMainController();

    QWidget& window() { return IBMainWindow_; }

    /// Shows the alert in front, and returns when the user's answer has been carried out.
    void run();

private:
    void IBAlertOK();
    void IBAlertCancel();
    /// Opens the backup application, when there is one.
    static void launchApplication();

    AlertDialog IBMainWindow_;
};

} // namespace fenlock
