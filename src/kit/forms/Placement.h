#pragma once

class QByteArray;
class QWidget;

namespace fenlock {

/// Places `window` a little above the middle of the window of `below`, and wholly on its screen. The place is given
/// to its content: the window manager's frame around it is not known before it has been shown, nor while it is
/// hidden, and counting it then or not would move it. Its frame is taken to be that of `below`'s window. A window
/// that was never given a size first takes the one that its content asks for.
void placeOver(QWidget& window, const QWidget& below);

/// Puts a secondary window where it was when `savedGeometry` was saved or, the first time, over the active window,
/// which asked for it.
void placeSecondaryWindow(QWidget& window, const QByteArray& savedGeometry);

} // namespace fenlock
