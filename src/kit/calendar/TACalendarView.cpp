/*
 * Draws one month and turns mouse and arrow keys into a chosen day. Clicks, drags, keys and setDay
 * all end in present, which stores the day and asks for a repaint. The signal is sent separately,
 * by the callers that finish a choice, so a drag repaints on the way but reports once, on release.
 * Painting and hit testing both build their grid from the current size and month, so nothing has
 * to be refreshed when either changes.
 */
#include "kit/calendar/TACalendarView.h"

#include "kit/look/Fonts.h"
#include "kit/look/Shapes.h"
#include "platform/Clock.h"

#include <QMouseEvent>

#include <algorithm>

namespace fenlock {
namespace {

// Up and Down move by a whole week, which is one row of the grid; no value means that the key is
// not for this view.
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
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TACalendarView::setFirstDayOfWeek(int weekday)
{
    // The grid and the header use this value in remainders that rely on the range 0 to 6.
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
    // Day 31 set in a month of 30 days is shown as 30. The signal follows the change, so a
    // receiver that asks for day() gets 30 too.
    present({day.year, day.month, std::min(day.day, length)});
    if (day.day > length)
        emit dayDidChange(length);
}

void TACalendarView::present(CalendarDay day)
{
    // Dragging within one cell ends here, without a repaint.
    if (day == shown_)
        return;
    shown_ = day;
    setAccessibleDescription(QString::number(day.day));
    update();
}

// A point picks the day drawn under it, and a point in the margin, the day names or an empty cell picks none.
MonthGrid TACalendarView::grid() const
{
    return {size(), shown_.month, shown_.year, firstDayOfWeek_};
}

QSize TACalendarView::sizeHint() const
{
    return MonthGrid::leastSize().toSize();
}

void TACalendarView::mousePressEvent(QMouseEvent* event)
{
    // On a press, buttons() already includes the pressed button, so the move handler picks the day
    // at once.
    mouseMoveEvent(event);
}

void TACalendarView::mouseMoveEvent(QMouseEvent* event)
{
    // Outside the days, the current day is picked again, so a drag across the margin keeps the
    // last day it touched.
    if (event->buttons().testFlag(Qt::LeftButton))
        pick(grid().dayAtPoint(event->position()).value_or(day()));
}

void TACalendarView::mouseReleaseEvent(QMouseEvent* event)
{
    // The released button is no longer in buttons(), so button() is asked instead.
    if (event->button() == Qt::LeftButton)
        emit dayDidChange(day());
}

void TACalendarView::keyPressEvent(QKeyEvent* event)
{
    const std::optional<int> days = daysMovedBy(event->key());
    if (!days)
        return QWidget::keyPressEvent(event);
    // A step out of the month is dropped: Down on day 28 of 30 gives 35 and changes nothing. The
    // key still counts as handled and does not go on to the parent.
    if (const int target = day() + *days; target >= 1 && target <= grid().numberOfDays()) {
        pick(target);
        emit dayDidChange(target);
    }
}

void TACalendarView::paintEvent(QPaintEvent*)
{
    const Colors colors(palette());
    const MonthGrid cells = grid();
    QPainter painter(this);
    // The box is open at the top edge of the view, where half its line would lie outside.
    drawBox(painter, cells.box().adjusted(0, 0.5, 0, 0), 2, colors.field,
            hasFocus() ? colors.accent : colors.separator);
    painter.setPen(QPen(colors.separator, 1));
    painter.drawLine(cells.headerRule());
    drawHeader(painter);
    painter.setPen(QPen(withAlpha(colors.separator, 0.5), 1));
    for (int line = 0; line < MonthGrid::gridLines; ++line)
        painter.drawLine(cells.gridLine(line));
    drawDays(painter);
}

void TACalendarView::drawHeader(QPainter& painter) const
{
    const MonthGrid cells = grid();
    painter.setFont(emphasized(scaled(font(), 0.7)));
    painter.setPen(Colors(palette()).secondaryText);
    const int count = int(abbreviatedDayNameArray_.size());
    // With no names, the loop does not run, which also keeps the remainder by count from dividing
    // by zero. With seven names and a week starting on 1, column 6 shows name (1 + 6) % 7 = 0.
    for (int column = 0; column < std::min(count, daysInWeek); ++column) {
        painter.drawText(cells.headerCell(column), Qt::AlignCenter | Qt::TextDontClip,
                         abbreviatedDayNameArray_[(firstDayOfWeek_ + column) % count]);
    }
}

void TACalendarView::drawDays(QPainter& painter) const
{
    const Colors colors(palette());
    const MonthGrid cells = grid();
    const QFont days = scaled(font(), 0.8);
    for (int number = 1; number <= cells.numberOfDays(); ++number) {
        const QRectF cell = cells.dayCell(number);
        const bool isSelected = number == day();
        // The filled box goes first, so that the number is painted on top of it.
        if (isSelected)
            drawBox(painter, cell.adjusted(0.5, 0.5, -0.5, -0.5), 2, isEnabled() ? colors.accent : colors.disabledText);
        painter.setFont(isSelected ? emphasized(days) : days);
        painter.setPen(isSelected ? colors.onAccent : colors.text);
        painter.drawText(cell, Qt::AlignCenter | Qt::TextDontClip, QString::number(number));
    }
}

} // namespace fenlock
