#include "kit/calendar/TATimeField.h"

#include "kit/calendar/CalendarTexts.h"
#include "kit/forms/Layout.h"
#include "kit/look/Shapes.h"

#include <QMouseEvent>

#include <algorithm>

namespace fenlock {
namespace {

constexpr QSize stepSize(20, 12);

} // namespace

TATimeField::TATimeField(QWidget* parent)
    : QWidget(parent),
      hours_(23, calendarText("Hours"), this),
      minutes_(59, calendarText("Minutes"), this),
      seconds_(59, calendarText("Seconds"), this),
      stepUp_(Qt::UpArrow, calendarText("Increase"), this),
      stepDown_(Qt::DownArrow, calendarText("Decrease"), this)
{
    layOut();
    for (const Part part : {Hours, Minutes, Seconds})
        listenTo(part);
    connect(&stepUp_, &QAbstractButton::clicked, this, [this] { selectedCell().step(1); });
    connect(&stepDown_, &QAbstractButton::clicked, this, [this] { selectedCell().step(-1); });
}

void TATimeField::listenTo(Part part)
{
    const TimePart* cell = cells_[part];
    connect(cell, &TimePart::selected, this, [this, part] { mark(part); });
    connect(cell, &TimePart::left, this, qOverload<>(&QWidget::update));
    connect(cell, &TimePart::committed, this, [this] { emit timeDidChange(time()); });
    connect(cell, &TimePart::didBeginEditing, this, &TATimeField::controlTextDidBeginEditing);
    connect(cell, &TimePart::textEdited, this, &TATimeField::controlTextDidChange);
    connect(cell, &TimePart::didEndEditing, this, &TATimeField::controlTextDidEndEditing);
    connect(cell, &TimePart::didFailToValidatePartialString, this, &TATimeField::didFailToValidatePartialString);
}

void TATimeField::layOut()
{
    hours_.setObjectName("hours_");
    minutes_.setObjectName("minutes_");
    seconds_.setObjectName("seconds_");
    stepUp_.setObjectName("stepUp_");
    stepDown_.setObjectName("stepDown_");
    for (ArrowButton* arrow : {&stepUp_, &stepDown_}) {
        arrow->setFixedSize(stepSize);
        arrow->setFocusPolicy(Qt::NoFocus); // the Up and Down keys do the same
    }

    Row{&hours_, QString(":"), &minutes_, QString(":"), &seconds_, Space{2}, Column{&stepUp_, &stepDown_}.spacing(0)}
        .spacing(0)
        .attachTo(this, NoMargins);
    setContentsMargins(metrics::tightSpacing, 3, 3, 3);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TATimeField::setTime(TimeOfDay time)
{
    hours_.setValue(time.hour);
    minutes_.setValue(time.minute);
    seconds_.setValue(time.second);
}

void TATimeField::selectCellAtIndex(Part part)
{
    mark(part);
    selectedCell().setFocus();
    selectedCell().selectAll();
}

void TATimeField::validateEditing()
{
    if (selectedCell().hasUncommittedText())
        selectedCell().finishEditing();
}

void TATimeField::resetSelection()
{
    validateEditing();
    selectedCell().clearFocus();
    mark(Hours);
}

void TATimeField::mark(Part part)
{
    selectedCellIndex_ = part;
    update();
}

void TATimeField::mousePressEvent(QMouseEvent* event)
{
    // The margin above and below a part belongs to it.
    for (const Part part : {Hours, Minutes, Seconds}) {
        const QRect cell = cells_[part]->geometry();
        if (event->pos().x() >= cell.left() && event->pos().x() <= cell.right() && !cells_[part]->hasFocus())
            selectCellAtIndex(part);
    }
}

void TATimeField::paintEvent(QPaintEvent*)
{
    const Colors colors(palette());
    const bool isEditing = selectedCell().hasFocus();
    QPainter painter(this);
    drawBox(painter, rect(), metrics::controlRadius, colors.field, isEditing ? colors.accent : colors.border);

    const QRectF cell = selectedCell().geometry();
    drawBox(painter, {cell.left() + 4, cell.bottom(), cell.width() - 8, 2}, 1,
            isEditing ? colors.accent : colors.border);
}

} // namespace fenlock
