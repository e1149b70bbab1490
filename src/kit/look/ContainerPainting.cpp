/*
 * Paints containers and what belongs to them: frames, group boxes, scroll bars, tabs, headers and
 * menus. A function gets all it needs from its Canvas, asks the style for the places of parts, and
 * paints the ground before the text and marks on it. No state is kept between calls, and the pen
 * and font set for a text are restored after it.
 */
#include "kit/look/Fonts.h"
#include "kit/look/StylePainting.h"

#include <QAbstractScrollArea>

namespace fenlock::painting {
namespace {

// The style hint decides only whether the shortcut letter is underlined; the ampersand that marks
// it is left out of the text either way.
int textFlags(const Canvas& canvas)
{
    const bool underlined = canvas.style.styleHint(QStyle::SH_UnderlineShortcut, &canvas.option, canvas.widget);
    return Qt::AlignVCenter | Qt::TextSingleLine | (underlined ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
}

// `alignment` is the horizontal part only, since textFlags() adds the vertical centring.
void drawText(const Canvas& canvas, const QRect& rect, int alignment, const QString& string, const QColor& color,
              const QFont& font)
{
    canvas.painter.save();
    canvas.painter.setPen(color);
    canvas.painter.setFont(font);
    canvas.painter.drawText(rect, textFlags(canvas) | alignment, string);
    canvas.painter.restore();
}

} // namespace

void frame(const Canvas& canvas)
{
    const Colors& colors = canvas.colors;
    // The order of the cases matters. A scroll area looks like a field and shows the focus on its
    // edge, even if it is a window. Another frame that is a window of its own gets square corners,
    // and one within a window becomes a card.
    if (qobject_cast<const QAbstractScrollArea*>(canvas.widget))
        drawBox(canvas.painter, canvas.rect, metrics::controlRadius, colors.field,
                canvas.showsFocus() ? colors.accent : mix(colors.separator, colors.border, 0.5f));
    else if (canvas.widget && canvas.widget->isWindow())
        drawBox(canvas.painter, canvas.rect, 0, colors.field, colors.border);
    else
        drawCard(canvas.painter, canvas.rect, colors);
}

void groupBox(const Canvas& canvas)
{
    const auto option = canvas.as<QStyleOptionGroupBox>();
    const auto part = [&](QStyle::SubControl which) {
        return canvas.style.subControlRect(QStyle::CC_GroupBox, &option, which, canvas.widget);
    };
    drawCard(canvas.painter, part(QStyle::SC_GroupBoxFrame), canvas.colors);
    drawText(canvas, part(QStyle::SC_GroupBoxLabel), Qt::AlignLeft, option.text, canvas.colors.text,
             emphasized(canvas.painter.font()));
}

void scrollBar(const Canvas& canvas)
{
    const auto option = canvas.as<QStyleOptionSlider>();
    // In a scroll area the bar sits in a container widget, so the area is its grandparent. The
    // ground takes the viewport's colour role to blend with the contents; a bar elsewhere gets the
    // window's colour.
    const QWidget* container = canvas.widget ? canvas.widget->parentWidget() : nullptr;
    const auto* area = container ? qobject_cast<const QAbstractScrollArea*>(container->parentWidget()) : nullptr;
    canvas.painter.fillRect(canvas.rect,
                            option.palette.color(area ? area->viewport()->backgroundRole() : QPalette::Window));
    // With nothing to scroll, the ground is painted but no knob.
    if (option.minimum == option.maximum)
        return;

    const bool active = canvas.isHovered() || canvas.is(QStyle::State_Sunken);
    // The knob grows by a pixel on each side when in use: a slider part 12 wide gives a knob of 6
    // at rest and of 8 when hovered or pressed.
    const int inset = active ? 2 : 3;
    const QRect knob =
        canvas.style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, canvas.widget)
            .adjusted(inset, inset, -inset, -inset);
    // Half of the shorter side rounds the ends fully in both orientations.
    drawBox(canvas.painter, knob, std::min(knob.width(), knob.height()) / 2.0,
            withAlpha(canvas.colors.text, active ? 0.5f : 0.28f));
}

void tab(const Canvas& canvas)
{
    if (canvas.isHovered())
        drawBox(canvas.painter, canvas.rect.adjusted(2, 3, -2, -5), metrics::controlRadius,
                withAlpha(canvas.colors.text, 0.06f));
    // QRect::bottom() is the last row inside, so a tab of 30 rows from 0 has its mark on rows 27
    // to 29.
    if (canvas.is(QStyle::State_Selected))
        drawBox(canvas.painter, QRect(canvas.rect.x() + 8, canvas.rect.bottom() - 2, canvas.rect.width() - 16, 3), 1.5,
                canvas.colors.accent);
}

void hairline(const Canvas& canvas, int y)
{
    canvas.painter.fillRect(canvas.rect.x(), y, canvas.rect.width(), 1, canvas.colors.separator);
}

void headerSection(const Canvas& canvas)
{
    const Colors& colors = canvas.colors;
    canvas.painter.fillRect(canvas.rect, mix(colors.field, colors.text, canvas.isHovered() ? 0.04f : 0.0f));
    hairline(canvas, canvas.rect.bottom());
    const auto position = canvas.as<QStyleOptionHeader>().position;
    // A divider stands only between sections, so the last one and a lone one have none. It keeps 6
    // pixels from the top and 6 from the hairline: in a height of 30 it covers rows 6 to 22.
    const bool isSection = canvas.option.type == QStyleOption::SO_Header;
    if (isSection && (position == QStyleOptionHeader::Beginning || position == QStyleOptionHeader::Middle))
        canvas.painter.fillRect(canvas.rect.right(), canvas.rect.y() + 6, 1, canvas.rect.height() - 13,
                                colors.separator);
}

namespace {

constexpr int arrowWidth = 12;

} // namespace

QRect headerLabelRect(const QStyleOptionHeader& option, int padding)
{
    // A centred title belongs to a narrow column, and needs all the room there is. Any other lines up with the text
    // of its cells, and may come nearer to the far edge, so that a column no wider than its title wastes no room.
    const int near = padding / 2;
    // With a padding of 8, a left-aligned title starts 8 in and may come within 4 of the right
    // edge; a right-aligned one is the mirror image. The bottom row is left to the hairline.
    QRect label = option.textAlignment.testFlag(Qt::AlignHCenter) ? option.rect.adjusted(1, 0, -1, -1)
                  : option.textAlignment.testFlag(Qt::AlignRight) ? option.rect.adjusted(near, 0, -padding, -1)
                                                                  : option.rect.adjusted(padding, 0, -near, -1);
    // Keeps the arrow's room free whatever the alignment: in a section from 0 to 99 with a padding
    // of 8, the label ends at 79.
    if (option.sortIndicator != QStyleOptionHeader::None)
        label.setRight(option.rect.right() - padding - arrowWidth);
    return label;
}

void header(const Canvas& canvas)
{
    const auto option = canvas.as<QStyleOptionHeader>();
    const int padding = canvas.style.pixelMetric(QStyle::PM_HeaderMargin);
    const bool sorted = option.sortIndicator != QStyleOptionHeader::None;
    const QColor color = sorted ? canvas.colors.text : canvas.colors.secondaryText;
    headerSection(canvas);

    const QRect label = headerLabelRect(option, padding);
    if (sorted) {
        // The arrow's centre is 8 pixels past the label, at 87 in a label that ends at 79. Without
        // a title it stands in the middle of the section.
        const qreal x = option.text.isEmpty() ? canvas.rect.center().x() : label.right() + arrowWidth * 2 / 3;
        // Every list points an ascending column's arrow down, to where its values grow. Qt calls that order SortDown.
        const bool ascending = option.sortIndicator == QStyleOptionHeader::SortDown;
        drawChevron(canvas.painter, {x, QRectF(label).center().y()}, ascending ? Qt::DownArrow : Qt::UpArrow, color,
                    3.5);
    }
    // Shortened to the label's width, so that a long title does not run under the arrow.
    drawText(canvas, label, option.textAlignment & Qt::AlignHorizontal_Mask,
             option.fontMetrics.elidedText(option.text, Qt::ElideRight, label.width()), color, canvas.painter.font());
}

void menuBarItem(const Canvas& canvas)
{
    canvas.painter.fillRect(canvas.rect, canvas.colors.window);
    if (canvas.is(QStyle::State_Selected))
        drawBox(canvas.painter, canvas.rect.adjusted(0, 2, 0, -2), 4, withAlpha(canvas.colors.text, 0.09f));
    drawText(canvas, canvas.rect, Qt::AlignHCenter, canvas.as<QStyleOptionMenuItem>().text, canvas.colors.text,
             canvas.painter.font());
}

void menuItem(const Canvas& canvas)
{
    const auto option = canvas.as<QStyleOptionMenuItem>();
    if (option.menuItemType == QStyleOptionMenuItem::Separator)
        return hairline(canvas, canvas.rect.center().y());

    const bool enabled = canvas.is(QStyle::State_Enabled);
    const QColor color = enabled ? canvas.colors.text : canvas.colors.disabledText;
    if (enabled && canvas.is(QStyle::State_Selected))
        drawBox(canvas.painter, canvas.rect, 4, option.palette.color(QPalette::Highlight));

    // `rest` is the room not yet used. The marks take theirs from its left, and the texts share
    // what remains.
    QRect rest = canvas.rect.adjusted(menuPadding, 0, -menuPadding, 0);
    // Gives the square for a mark and moves the left edge of `rest` past it, so the order of the
    // calls is the order of the columns: tick, then icon.
    const auto takeMark = [&] {
        const QRect mark(rest.x() - 2, rest.y(), metrics::smallPicture, rest.height());
        rest.setLeft(rest.x() + menuMarkWidth - metrics::spacing);
        return centeredSquare(mark, metrics::smallPicture);
    };
    // Depends on the whole menu, not on this item: an unchecked item takes the column too, which
    // keeps the titles aligned.
    if (option.menuHasCheckableItems) {
        const QRectF mark = takeMark();
        if (option.checked)
            drawTick(canvas.painter, mark.center(), color);
    }
    if (option.maxIconWidth > 0)
        option.icon.paint(&canvas.painter, takeMark().toRect(), Qt::AlignCenter,
                          enabled ? QIcon::Normal : QIcon::Disabled);

    // A tab parts the title from the shortcut: "Save\tCtrl+S" puts "Save" at the left and "Ctrl+S"
    // at the right. Without a tab the second text is empty.
    drawText(canvas, rest, Qt::AlignLeft, option.text.section('\t', 0, 0), color, option.font);
    drawText(canvas, rest, Qt::AlignRight, option.text.section('\t', 1), enabled ? canvas.colors.secondaryText : color,
             option.font);
    if (option.menuItemType == QStyleOptionMenuItem::SubMenu)
        drawChevron(canvas.painter, {qreal(rest.right()), QRectF(rest).center().y()}, Qt::RightArrow, color);
}

} // namespace fenlock::painting
