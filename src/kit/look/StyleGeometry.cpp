/*
 * Answers Qt's questions about size and position: fixed metrics, the size a control needs for its
 * contents, and where its parts lie. Fusion's answer is the starting point or the fallback, and
 * scroll bars, group boxes and combo box parts are laid out entirely here. Heights grow with the
 * font through controlHeight(), so larger text does not get clipped. The constants at the top are
 * shared between sizes and rectangles, which keeps the room reserved for a part equal to the room
 * it is given.
 */
#include "kit/look/Fonts.h"
#include "kit/look/Style.h"
#include "kit/look/StylePainting.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>

namespace fenlock {
namespace {

constexpr int fieldPadding = 6;
// Reserved in the width of a combo box and cut off again for its arrow and its edit field, so all
// three change together.
constexpr int comboArrowWidth = 26;
constexpr int minimumButtonWidth = 80;
constexpr int groupTitleGap = 6;
constexpr int sliderThickness = 24; ///< With room for ticks on either side.

// The grid's 28 pixels, or more for a large font: a text height of 22 gives 32.
int controlHeight(const QStyleOption& option)
{
    return std::max(metrics::controlHeight, option.fontMetrics.height() + 10);
}

// A box without a title reserves nothing, so its contents start at the top. A text height of 17
// gives 23.
int groupTitleHeight(const QStyleOptionGroupBox& option)
{
    return option.text.isEmpty() ? 0 : option.fontMetrics.height() + groupTitleGap;
}

QSize menuItemSize(const QStyleOptionMenuItem& option, const QSize& contents)
{
    if (option.menuItemType == QStyleOptionMenuItem::Separator)
        return {contents.width(), 9};
    // Adds two yes-or-no values, giving 0, 1 or 2 columns. Both describe the whole menu, so each
    // item reserves the same columns and the texts line up.
    const int marks = option.menuHasCheckableItems + (option.maxIconWidth > 0);
    return {contents.width() + marks * painting::menuMarkWidth + 4 * painting::menuPadding, controlHeight(option) - 2};
}

// Divides the bar into the knob and the stretches before and after it. For a range of 0 to 900, a
// page of 100 and a length of 300, the share is 30, raised to a knob of 32; at position 450 it
// starts at 134 of the 268 pixels it can travel.
QRect scrollBarRect(const QStyleOptionSlider& option, QStyle::SubControl part)
{
    constexpr int shortestKnob = 32;
    const bool horizontal = option.orientation == Qt::Horizontal;
    const int length = horizontal ? option.rect.width() : option.rect.height();
    // Computed in 64 bits, because the span between two extreme int values, or the page multiplied
    // by the length, can overflow an int.
    const qint64 total = qint64(option.maximum) - option.minimum + option.pageStep;
    const int share = total > 0 ? int(qint64(option.pageStep) * length / total) : length;
    // The order matters: the minimum is applied first and the length last, so on a bar of 20
    // pixels the knob is 20 rather than 32 and the travel never turns negative.
    const int knob = std::min(std::max(share, shortestKnob), length);
    const int start = QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                      length - knob, option.upsideDown);
    // Turns a stretch along the bar into a rectangle over its full thickness, for either
    // orientation.
    const auto stretch = [&](int from, int size) {
        return horizontal ? QRect(from, 0, size, option.rect.height()) : QRect(0, from, option.rect.width(), size);
    };
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return stretch(0, length);
    case QStyle::SC_ScrollBarSlider:
        return stretch(start, knob);
    case QStyle::SC_ScrollBarSubPage:
        return stretch(0, start);
    case QStyle::SC_ScrollBarAddPage:
        return stretch(start + knob, length - start - knob);
    // The line-step arrows get an empty rectangle, so the groove takes up the full length.
    default:
        return {};
    }
}

QRect groupBoxRect(const QStyleOptionGroupBox& option, QStyle::SubControl part)
{
    if (part == QStyle::SC_GroupBoxLabel)
        return {option.rect.x() + 2, option.rect.y(), option.rect.width() - 2, option.fontMetrics.height()};
    // No room is set aside for a check box in the title.
    if (part == QStyle::SC_GroupBoxCheckBox)
        return {};
    // The frame and the contents share this rectangle, everything below the title.
    return option.rect.adjusted(0, groupTitleHeight(option), 0, 0);
}

} // namespace

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_SliderLength:
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_ButtonIconSize:
    case PM_SmallIconSize:
        return metrics::smallPicture;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
    case PM_SplitterWidth:
        return metrics::spacing;
    case PM_DefaultFrameWidth:
        // Wide enough for the square viewport to stay clear of the rounded corners.
        return qobject_cast<const QAbstractScrollArea*>(widget) ? 3 : 1;
    case PM_ScrollBarExtent:
        return 12;
    case PM_MenuHMargin:
    // The same inset is used on all these edges of menus and menu bars.
    case PM_MenuVMargin:
    case PM_MenuBarHMargin:
        return metrics::tightSpacing;
    case PM_HeaderMargin:
        return fieldPadding;
    case PM_FocusFrameHMargin:
        // Item views take their cell padding from this, plus one.
        return qobject_cast<const QAbstractScrollArea*>(widget) ? fieldPadding - 1 : 2;
    case PM_TabBarTabHSpace:
        // Added by Qt to the width of a tab's label, and the value below to its height, so half of
        // each falls on either side.
        return 28;
    case PM_TabBarTabVSpace:
        return 18;
    case PM_TabBarBaseHeight:
    case PM_TabBarBaseOverlap:
        return 1;
    // Zero keeps a button's label in place while it is pressed.
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_MenuBarItemSpacing:
    // Tabs neither overlap nor move when selected.
    case PM_TabBarTabOverlap:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                              const QWidget* widget) const
{
    const QSize usual = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // Without an option there are no font metrics to work from, so Fusion's size stands.
    if (!option)
        return usual;
    // Takes the width as given, but never goes below the height for the font or that of the
    // contents.
    const auto control = [&](int width) { return QSize(width, std::max(controlHeight(*option), contents.height())); };

    switch (type) {
    case CT_PushButton:
        // A button with only an icon escapes the minimum width: a 16 pixel icon gives 28. With
        // text, contents of 40 come to 68 and are raised to 80, while contents of 60 give 88.
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option); button && button->text.isEmpty())
            return control(contents.width() + 12);
        return control(std::max(minimumButtonWidth, contents.width() + 28));
    case CT_ToolButton:
        return control(contents.width() + 12);
    case CT_LineEdit:
        return control(usual.width() + 2 * fieldPadding);
    case CT_SpinBox:
        return control(usual.width() + fieldPadding);
    case CT_ComboBox:
        // Room for the text, padding on both sides and the arrow.
        return control(contents.width() + 2 * fieldPadding + comboArrowWidth);
    case CT_CheckBox:
    case CT_RadioButton:
        return {usual.width() + 2, std::max(20, usual.height())};
    case CT_Slider:
        return usual.expandedTo({sliderThickness, sliderThickness});
    case CT_ItemViewItem:
        return {usual.width(), std::max(metrics::rowHeight, usual.height())};
    // Rows may grow beyond the grid for tall contents or large fonts, but do not shrink below it.
    case CT_HeaderSection:
        return {usual.width(), controlHeight(*option) - 2};
    case CT_MenuBarItem:
        return control(contents.width() + 20);
    case CT_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
            return menuItemSize(*item, contents);
        return usual;
    case CT_GroupBox:
        // Measures the title in the emphasized font, which can be wider than the widget's own. The
        // contents passed in have no part in the result.
        if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
            const QFontMetrics title(emphasized(widget ? widget->font() : QApplication::font()));
            return {title.horizontalAdvance(box->text) + metrics::spacing, groupTitleHeight(*box)};
        }
        return usual;
    default:
        return usual;
    }
}

QRect Style::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect usual = QProxyStyle::subElementRect(element, option, widget);
    // The label's place comes from the code that also paints headers, with the margin from
    // pixelMetric().
    if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option); header && element == SE_HeaderLabel)
        return painting::headerLabelRect(*header, pixelMetric(PM_HeaderMargin, option, widget));
    // Moves the text in by 5 on each side. Together with the 1 pixel frame this makes up
    // fieldPadding; fields without a frame keep Fusion's rectangle.
    if (element == SE_LineEditContents)
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            return usual.adjusted(fieldPadding - 1, 0, 1 - fieldPadding, 0);
    return usual;
}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                            const QWidget* widget) const
{
    // Sliders use the same option type, so the control has to be checked as well.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        return scrollBarRect(*bar, part);
    if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        return groupBoxRect(*box, part);
    // The arrow takes the rightmost 26 pixels: in a box 120 wide it starts at 94, and the edit
    // field, which begins at 7, ends just before it.
    if (control == CC_ComboBox && part == SC_ComboBoxArrow)
        return option->rect.adjusted(option->rect.width() - comboArrowWidth, 0, 0, 0);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return option->rect.adjusted(fieldPadding + 1, 2, -comboArrowWidth, -2);

    const QRect usual = QProxyStyle::subControlRect(control, option, part, widget);
    // Centres the handle across the slider but leaves its position along it untouched, as that one
    // stands for the value.
    if (control == CC_Slider && part == SC_SliderHandle) {
        const QPoint offCenter = option->rect.center() - usual.center();
        return option->state.testFlag(State_Horizontal) ? usual.translated(0, offCenter.y())
                                                        : usual.translated(offCenter.x(), 0);
    }
    // Moves the left edge of the spin box's text in by 4 and keeps the right edge, so the step
    // buttons are not affected.
    return control == CC_SpinBox && part == SC_SpinBoxEditField ? usual.adjusted(4, 0, 0, 0) : usual;
}

} // namespace fenlock
