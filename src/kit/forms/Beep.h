#pragma once

#include <QEvent>

namespace fenlock {

/// The sound of a refusal.
void beep();

/// The event that the application object gets before each beep. A filter that takes it keeps the beep silent.
QEvent::Type beepEventType();

} // namespace fenlock
