#pragma once

#include "kit/controls/ArrowButton.h"

namespace fenlock {

/// Two arrows, one above the other, that step the part of a time field that is marked. It stands beside the field.
class TimeStepper : public QWidget {
    Q_OBJECT

public:
    explicit TimeStepper(QWidget* parent = nullptr);

    QSize sizeHint() const override;

signals:
    /// By 1 up, or by -1 down.
    void stepped(int steps);

private:
    ArrowButton stepUp_;
    ArrowButton stepDown_;
};

} // namespace fenlock
