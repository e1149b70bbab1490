#pragma once

#include <QWidget>

namespace fenlock {

/// A container that keeps itself centred along the chosen axes: in its cell when a layout holds it, otherwise in its
/// parent, which it overhangs equally on both sides if it is too large.
class TACenteredBox : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // A change shows at the next resize, or with centerInSuperview.
    bool centeredVertically() const { return centeredVertically_; }
    void setCenteredVertically(bool centered) { centeredVertically_ = centered; }
    bool centeredHorizontally() const { return centeredHorizontally_; }
    void setCenteredHorizontally(bool centered) { centeredHorizontally_ = centered; }

    void centerInSuperview();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLayout* managingLayout() const;

    bool centeredVertically_ = false;
    bool centeredHorizontally_ = false;
};

} // namespace fenlock
