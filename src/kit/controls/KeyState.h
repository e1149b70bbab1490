#pragma once

#include <QGuiApplication>

#include <optional>

namespace fenlock {

/// Whether a modifier key is down at this moment, as the platform reads the keyboard now. The state that the last
/// input event carried does not count: a click of the window manager's brings no event, so that state can be that of
/// a key pressed and released long before.
bool IsKeyPressed(Qt::KeyboardModifier key);

/// Holds the keyboard at `keys`, or, given none, returns to the platform's reading. A platform without a display can
/// only answer with the state of the last input event, so tests set the keyboard here.
void setHeldKeys(std::optional<Qt::KeyboardModifiers> keys);

} // namespace fenlock
