#pragma once

#include "kit/calendar/ClockHands.h"

#include <QWidget>

namespace fenlock {

/// A clock that the user sets by dragging a hand or by clicking its AM/PM mark.
class TAClockView : public QWidget {
    Q_OBJECT

public:
    explicit TAClockView(QWidget* parent = nullptr);

    TimeOfDay time() const { return hands_.time(); }
    void setTime(TimeOfDay time);
    void setShowSecondHand(bool show);

    QRectF clockFrame() const;
    QRectF meridianArea() const;

    /// Where hands overlap, the second hand comes before the minute hand and that before the hour hand.
    std::optional<ClockHand> handAtPoint(QPointF point) const;

    QSize sizeHint() const override { return {184, 152}; }

signals:
    /// The user changed the time; setTime never sends it.
    void timeDidChange(fenlock::TimeOfDay time);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct HandDrag {
        ClockHand hand;
        double angle;
    };

    double radius() const { return clockFrame().width() / 2; }
    void dragHandTo(QPointF point);
    void setMeridianPressed(bool pressed);
    void drawFace(QPainter& painter) const;
    void drawClockHands(QPainter& painter) const;
    void drawMeridian(QPainter& painter) const;

    ClockHands hands_;
    bool showSecondHand_ = true;
    std::optional<HandDrag> drag_;
    bool tracksMeridian_ = false;
    bool meridianPressed_ = false; ///< while it is, the hour is moved by 12
};

} // namespace fenlock
