#pragma once

#include "kit/controls/FLControl.h"

namespace fenlock {

/// A small round button with a short label, "?" at first. Disabling it only fades it, so help stays within reach in
/// a locked pane.
class TAGrayRoundButton : public FLControl {
    Q_OBJECT

public:
    explicit TAGrayRoundButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {20, 20}; }

protected:
    void drawRect(QPainter& painter) override;
};

} // namespace fenlock
