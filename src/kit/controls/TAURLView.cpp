/*
 * Draws a title as a small underlined link and passes the stored address to openLink when it is
 * clicked.
 */
#include "kit/controls/TAURLView.h"

#include "kit/look/Fonts.h"
#include "kit/look/Shapes.h"

#include <QPainter>
#include <QUrl>

namespace fenlock {
namespace {

constexpr QMargins focusRoom(4, 2, 4, 2);

} // namespace

TAURLView::TAURLView(QWidget* parent) : LinkControl(parent)
{
    QFont underlined = scaled(font(), 0.9);
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setTitle("Title");
    // Reads url_ at the moment of the click, so a later setUrl counts. StrictMode turns a
    // malformed address into an invalid QUrl instead of repairing it.
    connect(this, &QAbstractButton::clicked, this, [this] { openLink(QUrl(url_, QUrl::StrictMode)); });
}

QSize TAURLView::sizeHint() const
{
    // The spare pixel keeps drawRect from wrapping a title that just fits: text of 100 by 15 asks
    // for 109 by 19.
    return fontMetrics().size(0, title()).grownBy(focusRoom) + QSize(1, 0);
}

void TAURLView::drawRect(QPainter& painter)
{
    const Colors colors(palette());
    painter.setPen(!isEnabled() ? colors.disabledText : isDown() ? colors.bad : colors.accent);
    painter.drawText(rect() - focusRoom, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title());
    drawFocus(painter);
}

} // namespace fenlock
