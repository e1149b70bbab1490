/*
 * Answers modifier key queries from a stored override while one is set, and from the platform's
 * live reading otherwise.
 */
#include "kit/controls/KeyState.h"

namespace fenlock {
namespace {

std::optional<Qt::KeyboardModifiers> heldKeys;

} // namespace

bool IsKeyPressed(Qt::KeyboardModifier key)
{
    return heldKeys.value_or(QGuiApplication::queryKeyboardModifiers()).testFlag(key);
}

void setHeldKeys(std::optional<Qt::KeyboardModifiers> keys)
{
    heldKeys = keys;
}

} // namespace fenlock
