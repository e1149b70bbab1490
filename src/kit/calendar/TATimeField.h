#pragma once

#include "kit/calendar/TimeOfDay.h"
#include "kit/calendar/TimePart.h"
#include "kit/calendar/TimeStepper.h"

#include <array>

namespace fenlock {

/// A time of day in three editable parts, with a caret under the one that a stepper beside the field serves.
class TATimeField : public QWidget {
    Q_OBJECT

public:
    enum Part { Hours, Minutes, Seconds };

    /// Along the bottom edge, under the box: the caret.
    static constexpr int caretBand = 6;

    explicit TATimeField(QWidget* parent = nullptr);

    /// Follows valid typing at once.
    TimeOfDay time() const { return {hours_.value(), minutes_.value(), seconds_.value()}; }

    /// A part whose new value is out of range stays as it is.
    void setTime(TimeOfDay time);

    Part selectedCellIndex() const { return selectedCellIndex_; }

    /// From now on the stepper steps the marked part. It is not owned, and stands outside the field's bounds.
    void setStepper(const TimeStepper& stepper);

    /// Starts to edit a part, with both its digits selected.
    void selectCellAtIndex(Part part);

    /// Commits what is being typed. An owner calls it before it acts on the time.
    void validateEditing();

    /// Ends the edit and marks the hours, as in a new field.
    void resetSelection();

    QSize sizeHint() const override;

signals:
    /// A step was made, or an edit ended with a valid number; setTime never sends it.
    void timeDidChange(fenlock::TimeOfDay time);

    // These follow the typing in a part, valid or not.
    void controlTextDidBeginEditing();
    void controlTextDidChange();
    void controlTextDidEndEditing();
    void didFailToValidatePartialString(const QString& typed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void listenTo(Part part);
    void layOut();
    void mark(Part part);
    TimePart& selectedCell() const { return *cells_.at(selectedCellIndex_); }

    TimePart hours_;
    TimePart minutes_;
    TimePart seconds_;
    const std::array<TimePart*, 3> cells_{&hours_, &minutes_, &seconds_};
    Part selectedCellIndex_ = Hours;
};

} // namespace fenlock
