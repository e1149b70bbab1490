/*
 * Derives the named colours from a palette, and holds the colour arithmetic used for blending,
 * transparency and contrast.
 */
#include "kit/look/Colors.h"

#include <algorithm>
#include <cmath>

namespace fenlock {

// Members are initialized in the order of their declaration, so isDark and window must stay
// declared before the colours that use them. A window lightness of 127 is dark and 128 light. A
// card is pure white in light themes, and the window moved 4.5% towards white in dark ones.
Colors::Colors(const QPalette& palette)
    : isDark(palette.color(QPalette::Window).lightness() < 128),
      text(palette.color(QPalette::WindowText)),
      secondaryText(palette.color(QPalette::PlaceholderText)),
      disabledText(palette.color(QPalette::Disabled, QPalette::WindowText)),
      accent(palette.color(QPalette::Link)),
      onAccent(isDark ? 0x0f1722 : 0xffffff),
      good(isDark ? 0x4cc584 : 0x1f9254),
      warning(isDark ? 0xf0b441 : 0xd18400),
      bad(isDark ? 0xf4736b : 0xd63c35),
      window(palette.color(QPalette::Window)),
      card(mix(window, Qt::white, isDark ? 0.045f : 1.0f)),
      field(palette.color(QPalette::Base)),
      separator(palette.color(QPalette::Midlight)),
      border(palette.color(QPalette::Mid))
{
}

QColor mix(const QColor& from, const QColor& to, float amount)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), amount), std::lerp(from.greenF(), to.greenF(), amount),
                            std::lerp(from.blueF(), to.blueF(), amount), std::lerp(from.alphaF(), to.alphaF(), amount));
}

namespace {

// Channels are made linear before they are weighted; the weights add up to 1, so white gives 1.
double luminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

// The order of the colours does not matter. White and black give 1.05 / 0.05 = 21.
double contrast(const QColor& one, const QColor& other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

} // namespace fenlock
