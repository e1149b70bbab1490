#include "kit/calendar/DateTimeForm.h"

#include <algorithm>

namespace fenlock {
namespace {

/// A value between its arrows, in a width that keeps the arrows under the pointer while it changes.
LayoutItem stepped(ArrowButton* back, QLabel* value, ArrowButton* forward, int textWidth)
{
    value->setAlignment(Qt::AlignCenter);
    value->setMinimumWidth(textWidth + metrics::spacing);
    return Row{back, value, forward}.spacing(0);
}

int widestMonthName(const QFontMetrics& font)
{
    int widest = 0;
    for (int month = 1; month <= monthsInYear; ++month)
        widest = std::max(widest, font.horizontalAdvance(monthName(month)));
    return widest;
}

} // namespace

DateTimeForm::DateTimeForm()
{
    IBcalendar_->setFirstDayOfWeek(localFirstDayOfWeek());
    IBcalendar_->setAbbreviatedDayNameArray(abbreviatedDayNames());

    // The month view keeps its size: the month and the year are stepped on lines of their own above it.
    Row{
        Column{
            Heading{IBdateTitle_},
            stepped(IBdecreaseMonth_, IBmonth_, IBincreaseMonth_, widestMonthName(fontMetrics())),
            stepped(IBdecreaseYear_, IByear_, IBincreaseYear_, fontMetrics().horizontalAdvance("0000")),
            accessible(IBcalendar_, calendarText("Day")),
            Stretch{},
        },
        Column{
            Heading{IBtimeTitle_},
            Stretch{},
            accessible(IBclock_, calendarText("Clock")),
            Stretch{},
            // The stepper stands beside the field, level with its box.
            Row{Stretch{}, IBtimeField_, Column{IBtimeStepper_, Space{TATimeField::caretBand}}.spacing(0), Stretch{}}
                .spacing(metrics::tightSpacing),
        },
    }
        .attachTo(this, NoMargins);
}

} // namespace fenlock
