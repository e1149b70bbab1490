#pragma once

#include "kit/controls/FLControl.h"

namespace fenlock {

/// A level from 1 to 10 as a staircase of bars, chosen by clicking or dragging across them, or with the arrow keys.
/// It sends `clicked` once the mouse is released, and only when the level has changed.
class FLSensitivityView : public FLControl {
    Q_OBJECT

public:
    explicit FLSensitivityView(QWidget* parent = nullptr);

    int value() const { return value_; }
    /// Stores a level, also one outside 1 to 10; the caller redraws.
    void setValue(int value) { value_ = value; }

    /// The staircase's steps are whole units: at this size the tallest bar reaches the top.
    QSize sizeHint() const override { return {120, 110}; }

protected:
    void drawRect(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void track(const QPoint& position);

    int value_ = 1;
    int valueAtPress_ = 1;
    bool tracking_ = false;
};

} // namespace fenlock
