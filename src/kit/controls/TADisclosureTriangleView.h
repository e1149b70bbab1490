#pragma once

#include "kit/controls/FLControl.h"

namespace fenlock {

/// Opens and closes a section; open is checked. It works while disabled too, since looking changes nothing.
class TADisclosureTriangleView : public FLControl {
    Q_OBJECT

public:
    explicit TADisclosureTriangleView(QWidget* parent = nullptr);

    /// Closes it without sending `clicked`.
    void resetDisclosure() { setChecked(false); }

    QSize sizeHint() const override { return {20, 20}; }

protected:
    void drawRect(QPainter& painter) override;
};

} // namespace fenlock
