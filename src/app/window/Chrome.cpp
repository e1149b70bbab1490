/*
 * Paints the tab buttons and the column behind them. The size hint and the painting share the same
 * paddings and picture side, so a change to one must be matched in the other. Colours are taken
 * from the palette at each painting.
 */
#include "app/window/Chrome.h"

#include "kit/look/Fonts.h"
#include "kit/look/Pictures.h"
#include "kit/look/Shapes.h"

#include <QPainter>

namespace fenlock {
namespace {

constexpr int pictureSide = 24;
constexpr int buttonPadding = 10;
constexpr int narrowestButton = 80;

} // namespace

TabButton::TabButton(const QString& title, const QString& pictureName) : pictureName_(pictureName)
{
    setText(title);
    setFont(scaled(font(), 0.9));
    setCheckable(true);
    // The Tab key can reach the button, but a click does not take the focus.
    setFocusPolicy(Qt::TabFocus);
    // Has Qt repaint when the mouse enters or leaves, which the underMouse test in paintEvent
    // relies on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSize TabButton::sizeHint() const
{
    // Measured in the emphasized font that a checked button uses, so the title fits in both
    // states.
    const QSize title = QFontMetrics(emphasized(font())).size(0, text());
    return {qMax(narrowestButton, title.width() + metrics::spacing),
            2 * buttonPadding + pictureSide + metrics::tightSpacing + title.height()};
}

void TabButton::paintEvent(QPaintEvent*)
{
    const Colors colors(palette());
    QPainter painter(this);
    // Checked goes before pressed and hovered: the chosen tab keeps its accent box under the
    // mouse.
    if (isChecked())
        drawBox(painter, rect(), metrics::cardRadius, withAlpha(colors.accent, colors.isDark ? 0.2f : 0.13f));
    else if (isDown() || underMouse())
        drawBox(painter, rect(), metrics::cardRadius, withAlpha(colors.text, isDown() ? 0.1f : 0.05f));
    // The ring shows only once the focus has been moved by keyboard in this window.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        drawFocusRing(painter, rect(), colors, metrics::cardRadius);

    const QColor ink = isChecked() ? colors.accent : mix(colors.text, colors.secondaryText, 0.5f);
    drawTintedPicture(painter, pictureName_, QRect(0, buttonPadding, width(), pictureSide), ink);
    painter.setPen(ink);
    painter.setFont(isChecked() ? emphasized(font()) : font());
    painter.drawText(rect().adjusted(0, 0, 0, -buttonPadding), Qt::AlignHCenter | Qt::AlignBottom, text());
}

void TABackView::paintEvent(QPaintEvent*)
{
    const Colors colors(palette());
    QPainter painter(this);
    painter.fillRect(rect(), mix(colors.window, Qt::black, colors.isDark ? 0.18f : 0.03f));
    // The last pixel column separates the buttons from the pane.
    painter.fillRect(width() - 1, 0, 1, height(), colors.separator);
}

} // namespace fenlock
