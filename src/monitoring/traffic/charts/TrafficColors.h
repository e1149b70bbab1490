#pragma once

#include "kit/look/Colors.h"

namespace fenlock {

enum class TrafficDirection { In, Out };

/// Orange comes in, green goes out. On a light surface both are deepened, or they would glare.
inline QColor trafficColor(TrafficDirection direction, const QPalette& palette)
{
    const bool incoming = direction == TrafficDirection::In;
    const QColor color = incoming ? QColor::fromRgbF(1, 0.6941f, 0.149f) : QColor::fromRgbF(0.6941f, 0.9254f, 0.0745f);
    return Colors(palette).isDark ? color : color.darker(incoming ? 104 : 124);
}

/// The title behind a chart's bars: the faintest tint of the direction's colour that stands out from the plot as far as
/// `titleContrast`, and from the bars as far as `titleApartFromBars`, in a dark theme as in a light one.
QColor trafficTitleColor(TrafficDirection direction, const QPalette& palette);

inline constexpr double titleContrast = 2.0;
inline constexpr double titleApartFromBars = 1.5;

} // namespace fenlock
