#pragma once

#include <QGuiApplication>

namespace fenlock {

/// Whether a modifier key is down at this moment, whatever the event being handled says.
inline bool IsKeyPressed(Qt::KeyboardModifier key)
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(key);
}

} // namespace fenlock
