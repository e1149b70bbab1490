#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace fenlock {

/// Shows that something of unknown length is under way. It keeps its room, blank, while stopped.
class Spinner : public QWidget {
    Q_OBJECT

public:
    explicit Spinner(int side = 16);

    bool isAnimating() const { return animating_; }
    void setAnimating(bool animating);
    void startAnimation() { setAnimating(true); }
    void stopAnimation() { setAnimating(false); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer nextFrame_;
    int degrees_ = 0;
    bool animating_ = false;
};

} // namespace fenlock
