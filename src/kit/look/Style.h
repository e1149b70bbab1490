/*
 * Declares a proxy style that replaces Fusion's look and measurements through the hooks that Qt
 * calls. Widgets are polished first, then layouts ask for sizes, and painting and mouse handling
 * ask for the rectangles of parts. The drawing and the measuring overrides have to change
 * together, as the painted parts must fit the sizes and rectangles reported here.
 */
#pragma once

#include <QProxyStyle>

namespace fenlock {

/// Our flat style. Style.cpp says who paints what, StyleGeometry.cpp how large things are; Fusion does the rest.
class Style : public QProxyStyle {
public:
    Style();

    using QProxyStyle::polish;
    // The using declaration keeps the overloads for a palette and for the application visible,
    // which this override would otherwise hide.
    void polish(QWidget* widget) override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

} // namespace fenlock
