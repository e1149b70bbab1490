/*
 * Declares the widgets of a date and time chooser and their layout, while DateTimePicker, which
 * holds the form, connects them and fills them in.
 */
#pragma once

#include "kit/calendar/CalendarTexts.h"
#include "kit/calendar/TACalendarView.h"
#include "kit/calendar/TAClockView.h"
#include "kit/calendar/TATimeField.h"
#include "kit/forms/Layout.h"

namespace fenlock {

struct DateTimeForm : QWidget {
    FL_WIDGET(QLabel, IBdateTitle_, calendarText("Date"));
    FL_WIDGET(ArrowButton, IBdecreaseMonth_, Qt::LeftArrow, calendarText("Previous month"));
    FL_WIDGET(QLabel, IBmonth_);
    FL_WIDGET(ArrowButton, IBincreaseMonth_, Qt::RightArrow, calendarText("Next month"));
    FL_WIDGET(ArrowButton, IBdecreaseYear_, Qt::LeftArrow, calendarText("Previous year"));
    FL_WIDGET(QLabel, IByear_);
    FL_WIDGET(ArrowButton, IBincreaseYear_, Qt::RightArrow, calendarText("Next year"));
    FL_WIDGET(TACalendarView, IBcalendar_);

    FL_WIDGET(QLabel, IBtimeTitle_, calendarText("Time"));
    FL_WIDGET(TAClockView, IBclock_);
    FL_WIDGET(TATimeField, IBtimeField_);
    FL_WIDGET(TimeStepper, IBtimeStepper_);

    // Sets up the weekday names and the first weekday and arranges the widgets, but leaves the
    // month and year labels without text until DateTimePicker::showDay writes them.
    DateTimeForm();
};

} // namespace fenlock
