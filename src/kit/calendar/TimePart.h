#pragma once

#include "kit/calendar/TATimeFieldFormatter.h"

#include <QLineEdit>

namespace fenlock {

/// The hours, minutes or seconds of a time field. Its value follows valid typing; an edit that ends with anything
/// else goes back to the value last committed.
class TimePart : public QLineEdit {
    Q_OBJECT

public:
    TimePart(int maximum, const QString& name, QWidget* parent);

    int value() const { return current_; }

    /// Ignores a value out of range, and sends nothing.
    void setValue(int value);

    /// Wraps around at both ends.
    void step(int steps);

    bool hasUncommittedText() const { return text() != TATimeFieldFormatter::stringForObjectValue(committed_); }
    void finishEditing();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void selected();
    void left();
    void committed();
    void didBeginEditing();
    void didEndEditing();
    void didFailToValidatePartialString(const QString& typed);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void textDidChange(const QString& typed);
    void showCurrentValue();

    TATimeFieldFormatter formatter_;
    int current_ = 0;
    int committed_ = 0;
    bool isEnteringByClick_ = false;
    bool isBeingTyped_ = false;
};

} // namespace fenlock
