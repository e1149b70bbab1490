#include "kit/controls/TAPopUpButton.h"

#include "kit/controls/Focus.h"
#include "kit/look/Fonts.h"
#include "kit/look/Shapes.h"

#include <QAbstractItemView>
#include <QPainter>

#include <algorithm>

namespace fenlock {
namespace {

constexpr int arrowRoom = 13;
constexpr int padding = 6;
constexpr int leastTitleWidth = 32;

} // namespace

TAPopUpButton::TAPopUpButton(QWidget* parent) : QComboBox(parent)
{
    setFont(scaled(font(), 0.9));
    setSizeAdjustPolicy(AdjustToContents);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
}

QSize TAPopUpButton::sizeHint() const
{
    int widest = leastTitleWidth;
    for (int index = 0; index < count(); ++index)
        widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(index)) + 1);
    return {widest + arrowRoom + 2 * padding, fontMetrics().height() + padding};
}

QSize TAPopUpButton::minimumSizeHint() const
{
    return {leastTitleWidth + arrowRoom, sizeHint().height()};
}

void TAPopUpButton::showPopup()
{
    // The list would take the button's width, which leaves no room for the items' margins.
    view()->setMinimumWidth(QComboBox::sizeHint().width());
    QComboBox::showPopup();
}

void TAPopUpButton::paintEvent(QPaintEvent*)
{
    const Colors colors(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Like the arrows, it shows that it can be pressed only when the pointer is on it, or its list is open.
    if (const bool isOpen = view()->isVisible(); isEnabled() && (isOpen || underMouse()))
        drawBox(painter, rect(), metrics::controlRadius, withAlpha(colors.text, isOpen ? 0.14F : 0.07F));
    if (showsFocus(*this))
        drawFocusRing(painter, rect(), colors);

    const QString title = fontMetrics().elidedText(currentText(), Qt::ElideRight, width() - arrowRoom);
    const int titleWidth = fontMetrics().horizontalAdvance(title);
    const int left = (width() - titleWidth - arrowRoom) / 2;
    painter.setPen(colors.text);
    painter.drawText(QRect(left, 0, titleWidth + 1, height()), Qt::AlignCenter, title);
    drawChevron(painter, {left + titleWidth + 8.5, height() / 2.0}, Qt::DownArrow, colors.secondaryText, 3);
}

} // namespace fenlock
