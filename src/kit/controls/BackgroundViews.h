#pragma once

#include <QWidget>

namespace fenlock {

/// A container through which the window's own background shows.
class TAWindowBackgroundColorView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

/// A container drawn as a card: white under the light theme, in a thin frame.
class TAWhiteBackgroundView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fenlock
