/*
 * Computes where a window goes in relation to another, in coordinates of the content without the
 * frame.
 */
#include "kit/forms/Placement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace fenlock {

void placeOver(QWidget& window, const QWidget& below)
{
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QWidget& frame = *below.window();
    const QRect inside = frame.geometry();
    // geometry() leaves the frame out and x() includes it, so the differences are the side border
    // and the title bar. The bottom border is taken to be as thick as the side.
    const int border = inside.left() - frame.x();
    const QRect room = frame.screen()->availableGeometry() - QMargins(border, inside.top() - frame.y(), border, border);
    const QSize size = window.size();
    // A third of the spare height goes above: 300 by 300 over 900 by 600 is offset by 300 and 100.
    const QPoint wanted =
        inside.topLeft() + QPoint((inside.width() - size.width()) / 2, (inside.height() - size.height()) / 3);
    // The lower limit is applied last, so a window larger than the room keeps its top left corner
    // on the screen.
    window.setGeometry({QPoint(std::max(room.x(), std::min(wanted.x(), room.right() + 1 - size.width())),
                               std::max(room.y(), std::min(wanted.y(), room.bottom() + 1 - size.height()))),
                        size});
}

void placeSecondaryWindow(QWidget& window, const QByteArray& savedGeometry)
{
    // Geometry that cannot be restored, such as an empty array, leads to placeOver; without an
    // active window the place is left alone.
    if (const QWidget* active = QApplication::activeWindow(); !window.restoreGeometry(savedGeometry) && active)
        placeOver(window, *active);
}

} // namespace fenlock
