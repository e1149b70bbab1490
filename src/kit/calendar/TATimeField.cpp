#include "kit/calendar/TATimeField.h"

#include "kit/calendar/CalendarTexts.h"
#include "kit/look/Geometry.h"
#include "kit/look/Shapes.h"

#include <QMouseEvent>

#include <algorithm>

namespace fenlock {
namespace {

/// Between the field's edge and its parts.
constexpr int horizontalInset = 4;
constexpr int verticalInset = 2;
/// Between two parts, for the colon.
constexpr int colonWidth = 4;
/// How far the parts stand above the bottom edge of the inside, leaving room for the caret.
constexpr int partsRaise = 6;

} // namespace

TATimeField::TATimeField(QWidget* parent)
    : QWidget(parent),
      hours_(23, calendarText("Hours"), this),
      minutes_(59, calendarText("Minutes"), this),
      seconds_(59, calendarText("Seconds"), this)
{
    layOut();
    for (const Part part : {Hours, Minutes, Seconds})
        listenTo(part);
}

void TATimeField::setStepper(const TimeStepper& stepper)
{
    connect(&stepper, &TimeStepper::stepped, this, [this](int steps) { selectedCell().step(steps); });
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
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TATimeField::sizeHint() const
{
    const QSize part = hours_.sizeHint();
    return {2 * horizontalInset + 3 * part.width() + 2 * colonWidth, part.height() + 2 * verticalInset + partsRaise};
}

// Inside the bounds less an inset of 4 across and 2 down, R: three parts of a third of what 8 less of R's width
// leaves, 4 apart, from R's left edge. Each stands 6 above R's bottom edge and reaches its top.
void TATimeField::resizeEvent(QResizeEvent*)
{
    const QRect inside = rect().adjusted(horizontalInset, verticalInset, -horizontalInset, -verticalInset);
    const int partWidth = std::max(0, (inside.width() - 2 * colonWidth) / 3);
    const QRect hours =
        fromBottomUp(QRect(inside.x(), verticalInset + partsRaise, partWidth, inside.height() - partsRaise), height());
    for (const Part part : {Hours, Minutes, Seconds})
        cells_[part]->setGeometry(hours.translated(part * (partWidth + colonWidth), 0));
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
    // The band along the bottom edge, outside the box, holds the caret.
    drawBox(painter, rect().adjusted(0, 0, 0, -caretBand), metrics::controlRadius, colors.field,
            isEditing ? colors.accent : colors.border);

    // A point under the marked part, kept whole inside the band.
    const double middle = selectedCell().geometry().center().x() + 0.5, bottom = height() - 1;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(isEditing ? colors.accent : colors.border, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QList<QPointF>{{middle - 4, bottom}, {middle, bottom - 4}, {middle + 4, bottom}});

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
