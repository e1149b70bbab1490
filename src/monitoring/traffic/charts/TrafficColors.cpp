#include "monitoring/traffic/charts/TrafficColors.h"

namespace fenlock {

QColor trafficTitleColor(TrafficDirection direction, const QPalette& palette)
{
    // From the plot towards the full colour, and on towards the text where the bars would hide a title of their own
    // colour: on a dark plot a dim tint, on a light one where the bars are not much darker than the plot a deeper one.
    const QColor plot = palette.color(QPalette::Base);
    const QColor full = trafficColor(direction, palette);
    const QColor text = palette.color(QPalette::Text);
    constexpr int steps = 100;
    for (int step = 1; step < 2 * steps; ++step) {
        const QColor tint =
            step <= steps ? mix(plot, full, float(step) / steps) : mix(full, text, float(step - steps) / steps);
        if (contrast(tint, plot) >= titleContrast && contrast(tint, full) >= titleApartFromBars)
            return tint;
    }
    return text;
}

} // namespace fenlock
