#include "monitoring/traffic/charts/TrafficColors.h"

namespace fenlock {

QColor trafficTitleColor(TrafficDirection direction, const QPalette& palette)
{
    // From the plot towards the full colour, and on towards the text where the full colour is not enough.
    const QColor plot = palette.color(QPalette::Base);
    const QColor full = trafficColor(direction, palette);
    const QColor text = palette.color(QPalette::Text);
    constexpr int steps = 100;
    for (int step = 1; step < 2 * steps; ++step) {
        const QColor tint =
            step <= steps ? mix(plot, full, float(step) / steps) : mix(full, text, float(step - steps) / steps);
        if (contrast(tint, plot) >= titleContrast)
            return tint;
    }
    return text;
}

} // namespace fenlock
