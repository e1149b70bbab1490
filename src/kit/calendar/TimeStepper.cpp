/*
 * Stacks two arrow buttons without gaps and turns each click into a step of 1 or -1, leaving the
 * change of value to whoever receives stepped.
 */
#include "kit/calendar/TimeStepper.h"

#include "kit/calendar/CalendarTexts.h"

#include <QBoxLayout>

namespace fenlock {
namespace {

constexpr QSize arrowSize(20, 12);

} // namespace

TimeStepper::TimeStepper(QWidget* parent)
    : QWidget(parent),
      stepUp_(Qt::UpArrow, calendarText("Increase"), this),
      stepDown_(Qt::DownArrow, calendarText("Decrease"), this)
{
    stepUp_.setObjectName("stepUp_");
    stepDown_.setObjectName("stepDown_");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (ArrowButton* arrow : {&stepUp_, &stepDown_}) {
        // Overrules the arrow's own size hint of 24 by 24.
        arrow->setFixedSize(arrowSize);
        arrow->setFocusPolicy(Qt::NoFocus); // the Up and Down keys of the field do the same
        column->addWidget(arrow);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&stepUp_, &QAbstractButton::clicked, this, [this] { emit stepped(1); });
    connect(&stepDown_, &QAbstractButton::clicked, this, [this] { emit stepped(-1); });
}

QSize TimeStepper::sizeHint() const
{
    // Matches the layout, which has no margins or spacing: 20 wide and 2 * 12 = 24 high.
    return {arrowSize.width(), 2 * arrowSize.height()};
}

} // namespace fenlock
