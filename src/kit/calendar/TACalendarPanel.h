#pragma once

#include "kit/calendar/DateTimePicker.h"
#include "kit/prompts/Dialog.h"

#include <functional>

namespace fenlock {

/// Asks for a date and a time of day. Its user holds it as a member and opens it as often as needed; `reject` cancels
/// it from outside.
class TACalendarPanel : public EditorDialog {
    Q_OBJECT

public:
    /// Asked when the user presses OK; false keeps the panel open.
    using DateCheck = std::function<bool(const QDateTime& date)>;

    TACalendarPanel();

    void setDateTitle(const QString& title) { IBpicker_->setDateTitle(title); }
    void setTimeTitle(const QString& title) { IBpicker_->setTimeTitle(title); }

    void beginSheetForDate(const QDateTime& date, QWidget* over, DateCheck isValidDate,
                           std::function<void(bool accepted)> didEnd);

    /// Whether the user ended with OK. Every date is valid.
    bool runModalForDate(const QDateTime& date);

    /// In the time zone of the date with which the panel was opened.
    QDateTime date() const { return IBpicker_->date(); }

private:
    FL_WIDGET(DateTimePicker, IBpicker_);
    DateCheck isValidDate_;
};

} // namespace fenlock
