#pragma once

#include "kit/controls/FLControl.h"

#include <QUrl>

namespace fenlock {

/// Opens a link that the user clicked. One that cannot be opened is only logged.
void openLink(const QUrl& link);

/// The base of the controls that read as links. Return and Enter open a focused link, as they do anywhere else, and
/// so does Space, as on a button.
class LinkControl : public FLControl {
    Q_OBJECT

protected:
    using FLControl::FLControl;

    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace fenlock
