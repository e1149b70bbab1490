#pragma once

#include "kit/calendar/DateTimeForm.h"

namespace fenlock {

/// A month with its arrows, a clock and a time field, kept in step. It starts at midnight on 1 January 2001.
class DateTimePicker : public QWidget {
    Q_OBJECT

public:
    explicit DateTimePicker(QWidget* parent = nullptr);

    void setDate(const QDateTime& date);

    /// What is shown, in the time zone of the date last set. A part that is being typed counts once it is validated.
    QDateTime date() const;
    void validateEditing() { form_.IBtimeField_->validateEditing(); }

    void setDateTitle(const QString& title) { form_.IBdateTitle_->setText(title); }
    void setTimeTitle(const QString& title) { form_.IBtimeTitle_->setText(title); }

private:
    void showDay(CalendarDay day);

    DateTimeForm form_;
    QDateTime date_;
};

} // namespace fenlock
