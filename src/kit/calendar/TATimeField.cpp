#include "kit/calendar/TATimeField.h"

#include "kit/calendar/CalendarTexts.h"
#include "kit/look/Shapes.h"

#include <QMouseEvent>

#include <algorithm>

namespace fenlock {
namespace {

constexpr QSize stepSize(20, 12);
/// Right of the parts: a gap, the stepper and the margin.
constexpr int stepperRoom = 2 + stepSize.width() + 3;
/// Between the field's edge and its parts.
constexpr int horizontalInset = 4;
constexpr int verticalInset = 3;
/// Between two parts, for the colon.
constexpr int colonWidth = 4;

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

    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TATimeField::sizeHint() const
{
    const QSize part = hours_.sizeHint();
    return {2 * horizontalInset + 3 * part.width() + 2 * colonWidth + stepperRoom, part.height() + 2 * verticalInset};
}

// Inside the field less its stepper, and an inset of 4: three parts of one width, whatever that leaves, 4 apart.
void TATimeField::resizeEvent(QResizeEvent*)
{
    const int partsWidth = width() - stepperRoom - 2 * horizontalInset;
    const int partWidth = std::max(0, (partsWidth - 2 * colonWidth) / 3);
    const int partHeight = hours_.sizeHint().height();
    const int top = (height() - partHeight) / 2;
    for (const Part part : {Hours, Minutes, Seconds})
        cells_[part]->setGeometry(horizontalInset + part * (partWidth + colonWidth), top, partWidth, partHeight);
    const int stepLeft = width() - 3 - stepSize.width();
    const int stepTop = (height() - 2 * stepSize.height()) / 2;
    stepUp_.move(stepLeft, stepTop);
    stepDown_.move(stepLeft, stepTop + stepSize.height());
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

    // The colons fill the gaps between the parts.
    painter.setPen(colors.text);
    for (const Part part : {Hours, Minutes}) {
        const QRect before = cells_[part]->geometry();
        const int gap = cells_[part + 1]->geometry().left() - before.right() - 1;
        painter.drawText(QRect(before.right() + 1, before.top() - 1, gap, before.height()),
                         Qt::AlignCenter | Qt::TextDontClip, QString(":"));
    }
}

} // namespace fenlock
