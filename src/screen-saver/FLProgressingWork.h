#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace fenlock {

/// A band of yellow stripes that move to the left.
class FLProgressingWork : public QWidget {
public:
    explicit FLProgressingWork(QWidget* parent);

    void startAnimation();
    void stopAnimation() { timer_.stop(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    /// How far an edge leans, at 60 degrees. A stripe is twice as wide, and so is the gap after it.
    double stripWidth() const;

    double offset_ = 0;
    QBasicTimer timer_;
};

} // namespace fenlock
