#pragma once

#include <QGuiApplication>

namespace fenlock {

/// Whether a modifier key is down now, or was at the last input. What the window manager does brings no input event.
inline bool IsKeyPressed(Qt::KeyboardModifier key)
{
    return (QGuiApplication::queryKeyboardModifiers() | QGuiApplication::keyboardModifiers()).testFlag(key);
}

} // namespace fenlock
