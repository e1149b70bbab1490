/*
 * Shows why a pane refuses a value and, through a callback handed to the alert, returns the focus
 * to the field concerned.
 */
#include "panes/assistant/AKPaneController.h"

#include "kit/prompts/Alert.h"

#include <QLineEdit>

namespace fenlock {

bool AKPaneController::refuse(QWidget& field, const QString& title, const QString& message)
{
    fenlock::refuse(&field, title, message, [&field] {
        field.setFocus(Qt::OtherFocusReason);
        // Typing replaces a refused text.
        if (auto* line = qobject_cast<QLineEdit*>(&field))
            line->selectAll();
    });
    return false;
}

} // namespace fenlock
