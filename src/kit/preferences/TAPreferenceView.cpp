/*
 * Draws a row of equally wide cells and turns arrow keys and mouse drags into a selected panel. A
 * press remembers the selection, moving changes the highlight, and the release emits `switched` if
 * the outcome differs; an arrow key does so at once. `setSelectedPanelIndex` itself emits nothing,
 * so the owner can set the selection without causing a switch.
 */
#include "kit/preferences/TAPreferenceView.h"

#include "kit/forms/Beep.h"
#include "kit/look/Geometry.h"
#include "kit/look/Pictures.h"
#include "kit/look/Shapes.h"
#include "platform/Text.h"

#include <QKeyEvent>

namespace fenlock {
namespace {

constexpr int iconSide = 40;
/// Of the icon's bottom edge below the strip's top, and of the label's bottom edge above the strip's bottom.
constexpr int iconBottom = 46;
constexpr int labelBottom = 6;

QString labelOf(const QString& name)
{
    return text(name, "Preferences");
}

QString pictureOf(const QString& name)
{
    return picture(name + " icon").isNull() ? "Networks" : name + " icon";
}

} // namespace

TAPreferenceView::TAPreferenceView(QStringList panelArray) : panelArray_(std::move(panelArray))
{
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(text("Preference panels"));
}

void TAPreferenceView::setSelectedPanelIndex(int index)
{
    selectedPanelIndex_ = index;
    setAccessibleDescription(labelOf(panelArray_.value(index)));
    update();
}

QRect TAPreferenceView::cellRect(int index) const
{
    const int cells = std::max(1, count());
    // Multiplying before dividing spreads the remainder without gaps: a width of 100 with 3 cells
    // gives 0 to 32, 33 to 65 and 66 to 99. The corners are inclusive, hence the - 1.
    return {QPoint(index * width() / cells, 0), QPoint((index + 1) * width() / cells - 1, height() - 1)};
}

QRect TAPreferenceView::iconRect(int index) const
{
    const QRect cell = cellRect(index);
    // The y counts up from the bottom: in a strip 70 high it is 70 - 46 = 24, so the icon reaches
    // from 6 to 46 below the top.
    return fromBottomUp(QRect(cell.x() + (cell.width() - iconSide) / 2, height() - iconBottom, iconSide, iconSide),
                        height());
}

QRect TAPreferenceView::labelRect(int index) const
{
    const QRect cell = cellRect(index);
    return fromBottomUp(QRect(cell.x(), labelBottom, cell.width(), fontMetrics().height()), height());
}

int TAPreferenceView::cellAt(int x) const
{
    // A drag past either end stays on the end cell: with 3 cells in a width of 300, x = 150 gives
    // 1 and x = 350 gives 2. There must be at least one panel, which `allowsSwitch` has checked at
    // the press.
    return std::clamp(x * count() / std::max(1, width()), 0, count() - 1);
}

void TAPreferenceView::paintEvent(QPaintEvent*)
{
    const Colors colors(palette());
    QPainter painter(this);
    painter.fillRect(rect(), colors.card);
    painter.fillRect(0, height() - 1, width(), 1, colors.separator);

    for (int index = 0; index < count(); ++index) {
        // One more at the bottom, where the last row of pixels is the separator.
        const QRect cell = cellRect(index).adjusted(4, 4, -4, -5);
        const bool selected = index == selectedPanelIndex_;
        if (selected)
            drawBox(painter, cell, metrics::cardRadius, withAlpha(colors.accent, 0.16f));
        // Qt sets this attribute on the window when the focus was moved by keyboard, so mouse
        // users see no ring.
        if (selected && hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
            drawFocusRing(painter, cell, colors, metrics::cardRadius);

        drawPicture(painter, pictureOf(panelArray_[index]), iconRect(index));
        painter.setPen(selected ? colors.text : colors.secondaryText);
        painter.drawText(labelRect(index), Qt::AlignCenter,
                         fontMetrics().elidedText(labelOf(panelArray_[index]), Qt::ElideRight, cell.width()));
    }
}

bool TAPreferenceView::allowsSwitch() const
{
    if (!canSwitch_)
        beep();
    return canSwitch_ && count() > 0;
}

void TAPreferenceView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)
        return QWidget::keyPressEvent(event);
    const int index = selectedPanelIndex_ + (event->key() == Qt::Key_Left ? -1 : 1);
    // The range is tested first, so an arrow key at either end does nothing and does not beep.
    if (index < 0 || index >= count() || !allowsSwitch())
        return;
    setSelectedPanelIndex(index);
    emit switched();
}

void TAPreferenceView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !allowsSwitch())
        return;
    indexAtPress_ = selectedPanelIndex_;
    // Selects the cell under the pointer at once, without waiting for a movement.
    mouseMoveEvent(event);
}

void TAPreferenceView::mouseMoveEvent(QMouseEvent* event)
{
    if (indexAtPress_)
        setSelectedPanelIndex(cellAt(event->pos().x()));
}

void TAPreferenceView::mouseReleaseEvent(QMouseEvent* event)
{
    // The exchange ends the drag whatever the outcome. Pressing on panel 2 while 0 is selected and
    // dragging back to 0 emits nothing.
    if (event->button() == Qt::LeftButton && indexAtPress_ &&
        *std::exchange(indexAtPress_, std::nullopt) != selectedPanelIndex_)
        emit switched();
}

} // namespace fenlock
