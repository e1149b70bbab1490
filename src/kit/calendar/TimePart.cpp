/*
 * Runs one numeric box of a time field on two numbers: current_ follows valid typing, and
 * committed_ is what an empty or invalid edit falls back to. User edits reach textDidChange, while
 * Return and loss of focus go through finishEditing, which settles both numbers. setText does not
 * send textEdited, so showing a value is not mistaken for typing.
 */
#include "kit/calendar/TimePart.h"

#include <QKeyEvent>

#include <utility>

namespace fenlock {

TimePart::TimePart(int maximum, const QString& name, QWidget* parent)
    : QLineEdit(parent), formatter_{.maximum = maximum}
{
    setAccessibleName(name);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setInputMethodHints(Qt::ImhDigitsOnly);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    showCurrentValue();
    connect(this, &QLineEdit::textEdited, this, &TimePart::textDidChange);
}

void TimePart::setValue(int value)
{
    if (value < formatter_.minimum || value > formatter_.maximum)
        return;
    current_ = committed_ = value;
    showCurrentValue();
}

void TimePart::step(int steps)
{
    const int count = formatter_.maximum + 1;
    const int from = formatter_.getObjectValue(text()).value_or(committed_);
    // The range counts from 0. With a maximum of 59, a step up from 59 gives (59 + 1 + 60) % 60 =
    // 0 and a step down from 0 gives 59; adding count keeps the sum from going negative.
    setValue((from + steps % count + count) % count);
    emit committed();
}

void TimePart::finishEditing()
{
    const std::optional<int> typed = formatter_.getObjectValue(text());
    // An unusable text is replaced by committed_ and sends no committed(); a valid one sends it
    // even when the number is unchanged.
    setValue(typed.value_or(committed_));
    if (std::exchange(isBeingTyped_, false))
        emit didEndEditing();
    if (typed)
        emit committed();
}

QSize TimePart::sizeHint() const
{
    return {fontMetrics().horizontalAdvance("00") + 10, fontMetrics().height() + 4};
}

void TimePart::textDidChange(const QString& typed)
{
    if (!std::exchange(isBeingTyped_, true))
        emit didBeginEditing();

    const TATimeFieldFormatter::Verdict verdict = formatter_.isPartialStringValid(typed);
    if (verdict == TATimeFieldFormatter::Verdict::Valid) {
        current_ = formatter_.getObjectValue(typed).value_or(committed_);
        return;
    }
    emit didFailToValidatePartialString(typed);
    // An out-of-range text stays, so that further keys can correct it, and current_ keeps its last
    // number.
    if (verdict == TATimeFieldFormatter::Verdict::NotDigits)
        showCurrentValue();
}

void TimePart::showCurrentValue()
{
    setText(TATimeFieldFormatter::stringForObjectValue(current_));
    if (hasFocus())
        selectAll();
}

void TimePart::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        selectAll();
    // Qt delivers this event before the press that caused it, so mousePressEvent can tell the
    // entering click from later ones.
    isEnteringByClick_ = event->reason() == Qt::MouseFocusReason;
    emit selected();
}

void TimePart::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup, such as the context menu, borrows the focus, and the edit goes on afterwards.
    if (event->reason() != Qt::PopupFocusReason)
        finishEditing();
    emit left();
}

void TimePart::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        return step(1);
    case Qt::Key_Down:
        return step(-1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finishEditing();
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void TimePart::mousePressEvent(QMouseEvent* event)
{
    // The click that enters a part leaves both digits selected, ready to be typed over.
    if (!std::exchange(isEnteringByClick_, false))
        QLineEdit::mousePressEvent(event);
}

} // namespace fenlock
