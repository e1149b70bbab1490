#pragma once

namespace fenlock {

/// What the user knows the application by: the main window's title, and that of its alerts and sheets.
inline constexpr char applicationTitle[] = "Fenlock Q3";

} // namespace fenlock
