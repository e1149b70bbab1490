#pragma once

/// The spacing grid, in device-independent pixels.
namespace fenlock::metrics {

inline constexpr int tightSpacing = 4;
inline constexpr int spacing = 8;         ///< Between neighbouring controls.
inline constexpr int sectionSpacing = 16; ///< Between groups of controls.
inline constexpr int windowMargin = 16;
inline constexpr int cardMargin = 12;
inline constexpr int indent = 24; ///< Lines up with the title of a check box.

inline constexpr int controlRadius = 6;
inline constexpr int cardRadius = 8;
inline constexpr int controlHeight = 28;
inline constexpr int rowHeight = 24;
inline constexpr int smallPicture = 16;

} // namespace fenlock::metrics
