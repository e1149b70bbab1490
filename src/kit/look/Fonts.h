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

} // namespace fenlock
