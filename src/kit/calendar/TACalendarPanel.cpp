/*
 * Shows the picker as a sheet or a modal dialog and lets an optional check refuse the date on OK.
 */
#include "kit/calendar/TACalendarPanel.h"

#include <QLayout>

namespace fenlock {

TACalendarPanel::TACalendarPanel() : EditorDialog(calendarText("Choose a Date"))
{
    Column{IBpicker_, buttonRow()}.attachTo(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setValidator([this] {
        // Must come before date(), which reads the clock: typed digits reach it only when
        // committed.
        IBpicker_->validateEditing();
        return !isValidDate_ || isValidDate_(date());
    });
}

void TACalendarPanel::beginSheetForDate(const QDateTime& date, QWidget* over, DateCheck isValidDate,
                                        std::function<void(bool)> didEnd)
{
    isValidDate_ = std::move(isValidDate);
    IBpicker_->setDate(date);
    beginSheet(over, std::move(didEnd));
}

bool TACalendarPanel::runModalForDate(const QDateTime& date)
{
    // Drops the check of an earlier sheet.
    isValidDate_ = {};
    IBpicker_->setDate(date);
    return runModal(nullptr);
}

} // namespace fenlock
