#pragma once

#include <QAbstractButton>

namespace fenlock {

/// The button in the top right corner of a list, which zooms the list over the controls around it.
class FLTableHeaderZoomView : public QAbstractButton {
    Q_OBJECT

public:
    explicit FLTableHeaderZoomView(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fenlock
