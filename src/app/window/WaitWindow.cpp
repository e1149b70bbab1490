/*
 * Builds the waiting dialog with a running spinner and a Quit button. Nothing here looks for the
 * daemon, so the caller must close the dialog.
 */
#include "app/window/WaitWindow.h"

#include "app/window/ApplicationTitle.h"

#include "kit/forms/PictureLabel.h"

namespace fenlock {

WaitWindow::WaitWindow()
{
    setWindowTitle(applicationTitle);
    setMinimumWidth(440);
    IBpantherProgressIndicator_->startAnimation();
    // Keeps the Enter key from quitting by way of a default button.
    IBquit_->setAutoDefault(false);
    IBquit_->setShortcut(QKeySequence("Ctrl+Q"));
    // Takes the same way out as the Escape key.
    connect(IBquit_, &QPushButton::clicked, this, &QDialog::reject);

    Row{
        Column{new PictureLabel("Fenlock", 56), Stretch{}},
        Space{metrics::spacing},
        Grow{Column{
            Heading{text("Waiting for the firewall daemon…")},
            Note{text("Fenlock opens as soon as its daemon has started.")},
            Space{metrics::spacing},
            Row{IBpantherProgressIndicator_, Stretch{}, IBquit_},
        }},
    }
        .attachTo(this);
}

} // namespace fenlock
