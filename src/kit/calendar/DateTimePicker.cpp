/*
 * Joins the month view, the clock and the time field into one date and time. The month arrows and
 * setDate go through showDay, so the month and year labels stay in step with the view. The clock
 * and the field hand each user change to the other; their setTime sends no signal back, so the
 * exchange ends there.
 */
#include "kit/calendar/DateTimePicker.h"

namespace fenlock {

DateTimePicker::DateTimePicker(QWidget* parent) : QWidget(parent)
{
    LayoutItem(&form_).attachTo(this, NoMargins);

    const auto stepMonths = [this](const ArrowButton* arrow, int months) {
        connect(arrow, &QAbstractButton::clicked, this,
                [this, months] { showDay(addMonths(form_.IBcalendar_->shownDay(), months)); });
    };
    stepMonths(form_.IBdecreaseMonth_, -1);
    stepMonths(form_.IBincreaseMonth_, 1);
    stepMonths(form_.IBdecreaseYear_, -monthsInYear);
    stepMonths(form_.IBincreaseYear_, monthsInYear);
    form_.IBtimeField_->setStepper(*form_.IBtimeStepper_);
    connect(form_.IBclock_, &TAClockView::timeDidChange, form_.IBtimeField_, &TATimeField::setTime);
    connect(form_.IBtimeField_, &TATimeField::timeDidChange, form_.IBclock_, &TAClockView::setTime);

    setDate(QDate(2001, 1, 1).startOfDay());
}

void DateTimePicker::setDate(const QDateTime& date)
{
    date_ = date;
    showDay(dayOf(date));
    // Ends a pending edit first, so that the new time replaces whatever it commits.
    form_.IBtimeField_->resetSelection();
    form_.IBtimeField_->setTime(timeOf(date));
    form_.IBclock_->setTime(timeOf(date));
}

QDateTime DateTimePicker::date() const
{
    return dateInZoneOf(date_, form_.IBcalendar_->shownDay(), form_.IBclock_->time());
}

void DateTimePicker::showDay(CalendarDay day)
{
    form_.IBcalendar_->setDay(day);
    form_.IBmonth_->setText(monthName(day.month));
    form_.IByear_->setNum(day.year);
}

} // namespace fenlock
