#include "kit/calendar/TACalendarView.h"

#include "kit/look/Fonts.h"
#include "kit/look/Shapes.h"
#include "platform/Clock.h"

#include <QMouseEvent>

#include <algorithm>

namespace fenlock {
namespace {

constexpr int padding = metrics::tightSpacing;

std::optional<int> daysMovedBy(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Up:
        return -daysInWeek;
    case Qt::Key_Down:
        return daysInWeek;
    default:
        return std::nullopt;
    }
}

} // namespace

TACalendarView::TACalendarView(QWidget* parent)
    : QWidget(parent), shown_(dayOf(QDateTime::fromSecsSinceEpoch(currentTime())))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
}

void TACalendarView::setFirstDayOfWeek(int weekday)
{
    if (weekday < 0 || weekday >= daysInWeek)
        return;
    firstDayOfWeek_ = weekday;
    update();
}

void TACalendarView::setAbbreviatedDayNameArray(const QStringList& names)
{
    abbreviatedDayNameArray_ = names;
    update();
}

void TACalendarView::setDay(CalendarDay day)
{
    const int length = numberOfDayInMonth(day.month, day.year);
    present({day.year, day.month, std::min(day.day, length)});
    if (day.day > length)
        emit dayDidChange(length);
}

void TACalendarView::present(CalendarDay day)
{
    if (day == shown_)
        return;
    shown_ = day;
    setAccessibleDescription(QString::number(day.day));
    update();
}

// The cells share the view's size, inside its margin: a point picks the day drawn under it, and a point in the
// margin, the day names or an empty cell picks none.
MonthGrid TACalendarView::grid() const
{
    return {rect().adjusted(padding, padding, -padding, -padding), shown_.month, shown_.year, firstDayOfWeek_};
}

QSize TACalendarView::sizeHint() const
{
    const int rowHeight = std::max(metrics::rowHeight + 2, fontMetrics().height() + 2);
    return {daysInWeek * (rowHeight + 6) + 2 * padding, MonthGrid::rows * rowHeight + 2 * padding};
}

void TACalendarView::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void TACalendarView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        pick(grid().dayAtPoint(event->position()).value_or(day()));
}

void TACalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit dayDidChange(day());
}

void TACalendarView::keyPressEvent(QKeyEvent* event)
{
    const std::optional<int> days = daysMovedBy(event->key());
    if (!days)
        return QWidget::keyPressEvent(event);
    if (const int target = day() + *days; target >= 1 && target <= grid().numberOfDays()) {
        pick(target);
        emit dayDidChange(target);
    }
}

void TACalendarView::paintEvent(QPaintEvent*)
{
    const Colors colors(palette());
    QPainter painter(this);
    drawBox(painter, rect(), metrics::cardRadius, colors.field, hasFocus() ? colors.accent : colors.separator);
    drawHeader(painter);
    drawDays(painter);
}

void TACalendarView::drawHeader(QPainter& painter) const
{
    const Colors colors(palette());
    const MonthGrid cells = grid();
    const QRectF row = cells.headerCell(0) | cells.headerCell(daysInWeek - 1);
    painter.fillRect(QRectF(row.left() + padding, row.bottom() - 2, row.width() - 2 * padding, 1), colors.separator);

    painter.setFont(emphasized(scaled(font(), 0.85)));
    painter.setPen(colors.secondaryText);
    const int count = int(abbreviatedDayNameArray_.size());
    for (int column = 0; column < std::min(count, daysInWeek); ++column) {
        painter.drawText(cells.headerCell(column).translated(0, -1), Qt::AlignCenter,
                         abbreviatedDayNameArray_[(firstDayOfWeek_ + column) % count]);
    }
}

void TACalendarView::drawDays(QPainter& painter) const
{
    const Colors colors(palette());
    const MonthGrid cells = grid();
    for (int number = 1; number <= cells.numberOfDays(); ++number) {
        const QRect cell = cells.dayCell(number).toRect();
        const bool isSelected = number == day();
        if (isSelected) {
            drawBox(painter, cell.adjusted(2, 1, -2, -1), metrics::controlRadius,
                    isEnabled() ? colors.accent : colors.disabledText);
        }
        painter.setFont(isSelected ? emphasized(font()) : font());
        painter.setPen(isSelected ? colors.onAccent : colors.text);
        painter.drawText(cell, Qt::AlignCenter, QString::number(number));
    }
}

} // namespace fenlock
