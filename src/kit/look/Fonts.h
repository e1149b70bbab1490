#pragma once

#include <QFont>

namespace fenlock {

/// For titles and headings.
inline QFont emphasized(QFont font)
{
    font.setWeight(QFont::DemiBold);
    return font;
}

/// Sizes are always relative to the desktop's font.
inline QFont scaled(QFont font, double factor)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * factor));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

/// For data, which is shown exactly as it is stored: names, values, addresses, paths, log texts. A font's optional
/// shaping would change what it reads: the contextual alternates of Inter turn the x of "0x0" into a multiplication
/// sign, and "->" into an arrow. Qt 6.4 can only turn all of it off at once, kerning with it.
inline QFont dataFont(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

} // namespace fenlock
