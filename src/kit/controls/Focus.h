#pragma once

#include <QWidget>

namespace fenlock {

/// A button shows its focus only once the keyboard has moved it, not when its window has just opened.
inline bool showsFocus(const QWidget& button)
{
    return button.hasFocus() && button.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace fenlock
