#pragma once

#include "kit/controls/FLControl.h"

namespace fenlock {

/// A flat arrow that steps a value, and goes on stepping while it is held down.
class ArrowButton : public FLControl {
    Q_OBJECT

public:
    ArrowButton(Qt::ArrowType direction, const QString& name, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {24, 24}; }

protected:
    void drawRect(QPainter& painter) override;

private:
    Qt::ArrowType direction_;
};

} // namespace fenlock
