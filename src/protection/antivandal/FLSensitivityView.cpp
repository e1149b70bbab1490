/*
 * Draws a level as a staircase of bars and turns mouse and arrow keys into a new level. The
 * picture holds the whole staircase, and drawRect paints over the bars above the value. A press
 * starts tracking, track moves the value with the mouse, and the release sends one `clicked`; an
 * arrow key changes the level and sends it at once.
 */
#include "protection/antivandal/FLSensitivityView.h"

#include "kit/look/Colors.h"
#include "kit/look/Geometry.h"
#include "kit/look/Pictures.h"
#include "protection/antivandal/options/SensitivityGeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace fenlock {

FLSensitivityView::FLSensitivityView(QWidget* parent) : FLControl(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
}

void FLSensitivityView::drawRect(QPainter& painter)
{
    const int height = this->height();
    const SensitivityGeometry geometry = SensitivityGeometry::forSize(width(), height);
    drawPicture(painter, "Sensitivity",
                fromBottomUp(QRectF(0, sensitivityBase, width(), height - sensitivityBase), height),
                isEnabled() ? QIcon::Normal : QIcon::Disabled);

    const Colors colors(palette());
    const QColor covered = mix(colors.window, colors.border, 0.5F);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // With ten levels and a value of 7, bars 8, 9 and 10 are covered. setValue takes any number,
    // so the loop may start below 1, where there is no bar to cover.
    for (int level = value_ + 1; level <= sensitivityLevels; ++level) {
        if (level < 1)
            continue;
        const QRect bar = fromBottomUp(geometry.bar(level), height);
        painter.fillRect(bar, covered);
        // A sunken edge: lit from below on the right, shaded above on the left.
        painter.setPen(colors.card);
        painter.drawLine(bar.topRight(), bar.bottomRight());
        painter.drawLine(bar.bottomRight(), bar.bottomLeft());
        painter.setPen(colors.border);
        painter.drawLine(bar.bottomLeft(), bar.topLeft());
        painter.drawLine(bar.topLeft(), bar.topRight());
    }
    drawFocus(painter);
}

void FLSensitivityView::track(const QPoint& position)
{
    const int level = SensitivityGeometry::forSize(width(), height()).levelAt(position.x());
    // No signal here: the drawing follows the drag, and the release decides whether to send
    // `clicked`.
    if (level != value_) {
        value_ = level;
        update();
    }
}

void FLSensitivityView::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    tracking_ = true;
    valueAtPress_ = value_;
    track(event->position().toPoint());
}

void FLSensitivityView::mouseMoveEvent(QMouseEvent* event)
{
    if (tracking_)
        track(event->position().toPoint());
}

void FLSensitivityView::mouseReleaseEvent(QMouseEvent* event)
{
    // Testing the tracking also ends it, so a release that follows no tracked press does nothing.
    if (!std::exchange(tracking_, false) || event->button() != Qt::LeftButton)
        return;
    // A drag from 4 to 7 and back to 4 sends nothing.
    if (value_ != valueAtPress_)
        emit clicked();
}

void FLSensitivityView::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (!isEnabled() || step == 0) {
        FLControl::keyPressEvent(event);
        return;
    }
    // At 10 the right arrow gives 11, clamped back to 10, so nothing is sent. A stored value
    // outside the range comes back into it with either arrow.
    const int level = std::clamp(value_ + step, 1, sensitivityLevels);
    if (level != value_) {
        value_ = level;
        update();
        emit clicked();
    }
}

} // namespace fenlock
