#pragma once

#include "kit/look/Shapes.h"

#include <QStyleOption>

/// How the style paints each element.
namespace fenlock::painting {

inline constexpr int menuMarkWidth = 28;
inline constexpr int menuPadding = 12;

/// What the painting of any element starts from.
struct Canvas {
    Canvas(const QStyle& style, QPainter& painter, const QStyleOption& option, const QWidget* widget)
        : style(style), painter(painter), option(option), widget(widget), rect(option.rect), colors(option.palette)
    {
    }

    bool is(QStyle::StateFlag flag) const { return option.state.testFlag(flag); }
    bool isHovered() const { return is(QStyle::State_Enabled) && is(QStyle::State_MouseOver); }
    bool showsFocus() const { return is(QStyle::State_HasFocus) && is(QStyle::State_KeyboardFocusChange); }

    /// The option as the class that Qt documents for the element.
    template <class Option>
    Option as() const
    {
        const auto* cast = qstyleoption_cast<const Option*>(&option);
        return cast ? *cast : Option();
    }

    const QStyle& style;
    QPainter& painter;
    const QStyleOption& option;
    const QWidget* widget;
    QRect rect;
    Colors colors;
};

// ControlPainting.cpp
bool isAccented(const Canvas& canvas);
void button(const Canvas& canvas);
void toolButton(const Canvas& canvas);
void checkBox(const Canvas& canvas);
void radioButton(const Canvas& canvas);
void focusRect(const Canvas& canvas);
void field(const Canvas& canvas);
void comboBox(const Canvas& canvas);
void spinBox(const Canvas& canvas);
void slider(const Canvas& canvas);
void progressBar(const Canvas& canvas);

// ContainerPainting.cpp
void frame(const Canvas& canvas);
void groupBox(const Canvas& canvas);
void scrollBar(const Canvas& canvas);
void tab(const Canvas& canvas);
void hairline(const Canvas& canvas, int y);
void headerSection(const Canvas& canvas);
void header(const Canvas& canvas);
/// Where a column's title goes, beside the sort arrow if there is one.
QRect headerLabelRect(const QStyleOptionHeader& option, int padding);
void menuBarItem(const Canvas& canvas);
void menuItem(const Canvas& canvas);

} // namespace fenlock::painting
