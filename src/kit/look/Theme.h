#pragma once

#include <QPalette>

class QApplication;

namespace fenlock {

/// Gives a program our style and font, and from then on the light or the dark palette, as the desktop prefers.
void applyTheme(QApplication& application);

QPalette lightPalette();
QPalette darkPalette();

} // namespace fenlock
